// The console's signal handlers: the terminal is given back on SIGINT, SIGTERM, SIGHUP and
// SIGQUIT (then the signal ends the program as usual, exit status 128 + signal), and on a
// crash signal; SIGTSTP gives it back and takes it again on continue; SIGWINCH redraws.
#pragma once

#include <termios.h>

namespace Console::Signals {

// wakeFd: the write end of the pipe that wakes the input wait. raw: the modes to take the
// terminal again with after a stop, or nullptr when the modes were not changed. onEnd (or
// nullptr) is told of an ending signal first; it must be async-signal-safe.
void Install(int wakeFd, const termios* raw, void (*onEnd)(int sig));

}  // namespace Console::Signals
