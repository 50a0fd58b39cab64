// The plain stream (standard output is not a terminal): the characters the program writes, in
// order, in the locale's codeset, a line end as "\n"; no escape sequences, no bell, and
// positioning writes nothing.
#pragma once

#include <string_view>

namespace Console::StreamBackend {

void Write(std::string_view cp866);
void Flush();

}  // namespace Console::StreamBackend
