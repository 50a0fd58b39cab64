// The plain stream (standard output is not a terminal): the characters the program writes, in
// order, in the locale's codeset, a line end as "\n"; no escape sequences, no bell, and
// positioning writes nothing.
#pragma once

#include <cstdint>

namespace StreamBackend {

void Put(uint8_t c);
void Flush();

}  // namespace StreamBackend
