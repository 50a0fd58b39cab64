// A student's places in the class folder: the own folder where the works run, and a new
// folder for the record of each attempt. Both are safe against two sessions at once.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Class {

// DIR/students/ID/, made on the first use with a copy of every regular file at the top of
// DIR/variants/ (the teacher's variant files, Rout); later uses find it as the student left it.
// The copy is made in a folder of its own and renamed into place, so a session never sees a
// half-filled folder. Errors are CP866 text.
std::optional<std::string> StudentFolder(const std::string& dir, const std::string& id,
                                         std::string& error);

// A new, empty DIR/records/ID/WORK-DATE-N/ for an attempt begun at `when` (the server's
// clock; DATE is its local date, YYYY-MM-DD), N the next number after the attempts of that
// work and day already there. mkdir makes it, so two attempts at once never share one.
std::optional<std::string> NewAttemptFolder(const std::string& dir, const std::string& id,
                                            const std::string& work,
                                            std::chrono::system_clock::time_point when,
                                            std::string& error);

// The names of the attempt folders kept for a student (WORK-DATE-N), by date, then by work,
// then by number; none when the student has none yet.
std::vector<std::string> AttemptFolders(const std::string& dir, const std::string& id);

}  // namespace Class
