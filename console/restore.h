// Giving the terminal back: one precomputed write and tcsetattr, so that it is safe from a
// signal handler as well as from atexit and the run-time error stop. The bytes are kept up to
// date by the terminal backend after every update (they depend on the rows in use).
#pragma once

#include <termios.h>

#include <string_view>

namespace Console::Restore {

// Remembers the terminal modes to put back on fd (tcsetattr) on every way out.
void SaveModes(int fd, const termios& modes);
// The bytes written first on every way out (set by the graphics kit), and the bytes of the
// backend (attributes, cursor, position). Both may be empty.
void SetPrefix(std::string_view bytes);
void SetTail(std::string_view bytes);
// After a hang-up the bytes of the way out are written only as far as the terminal takes them
// at once.
void MarkHungUp();
bool HungUp();
// Async-signal-safe: writes prefix and tail to outFd and puts the modes back.
// Does its work once; later calls do nothing until Rearm().
void Run();
// The same from ordinary code, with the last screen update between prefix and tail, in one write.
void RunWith(std::string_view update);
// A line for standard error, held while the screen is on the terminal and written after the
// terminal is given back (on every way out, and at a stop), each line once.
void HoldNote(std::string_view line);
// After a stop (SIGTSTP) and continue the terminal is taken again: restore may run again.
void Rearm();
// The terminal modes saved at start, to re-enter raw mode from.
bool Saved();

}  // namespace Console::Restore
