// A moment written in the machine's local time, as strftime(3) spells it: the date lines of a
// record, the names of session folders, the times of the teacher's table.
#pragma once

#include <chrono>
#include <string>

namespace Dates {

std::string Local(std::chrono::system_clock::time_point when, const char* format);

}  // namespace Dates
