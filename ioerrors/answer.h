// The one-key answer of the practicum and vargen (a key without echo, Latin letters upper-cased,
// then the character and a line end are written) and the stop that a "yes, stop" leads to.
#pragma once

namespace Answer {

char ReadAnswer();
// Ends the program at once: "Программа прервана пользователем." on the bottom row, exit code 0.
[[noreturn]] void Abort();

}  // namespace Answer
