// Ending a program: the run-time error stop and Halt. Both run the exit hooks first (the
// console gives the terminal back, open files are flushed) and never return.
#pragma once

namespace RunTime {

// Hooks run once, last registered first, on every way out through Halt or RunError.
void AddExitHook(void (*hook)());
// Where "Runtime error N" is written (the text without a line end); the console registers its
// screen; the default writes it and a line end to stderr.
void SetErrorWriter(void (*writer)(const char* cp866Text));

[[noreturn]] void Halt(int exitCode = 0);
// Writes "Runtime error N" (as the DOS run time did) and ends the program with exit code N.
[[noreturn]] void RunError(int code);
// For faults of the setting rather than of the program (a malformed PROBLAB_CLOCK): the hooks
// run first, so the terminal is back, then the text (locale codeset) goes to stderr.
[[noreturn]] void HaltWithMessage(const char* localeText, int exitCode);

}  // namespace RunTime
