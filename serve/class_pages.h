// What the class's pages show, as JSON for their scripts: a student's own page (name, files,
// attempts) and the teacher's table of students x works with the sessions running now, and
// that table as CSV for a spreadsheet.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "class/login.h"

namespace Serve {

// A session running now in the class.
struct RunningAttempt {
  std::string Student, Attempt, Work;
  std::chrono::system_clock::time_point Since;
};

std::string StudentJson(const std::string& classDir, const Class::Person& student,
                        const std::vector<std::string>& files,
                        const std::vector<RunningAttempt>& running);
std::string TableJson(const std::string& classDir, const std::vector<RunningAttempt>& running);
std::string TableCsv(const std::string& classDir);

}  // namespace Serve
