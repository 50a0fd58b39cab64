// The command line of every program of the suite: without arguments the work starts; --help
// and --version answer on standard output and end the program with 0; anything else is refused
// with one line on standard error and exit code 2, before the console takes the terminal.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "suite/works.h"

namespace Suite {

// Returns only when there are no arguments, with the program's entry; `program` is one of
// Works().
const Work& TakeArguments(int argc, char** argv, std::string_view program);

// The --help text of a work, in CP866.
std::string ProgramHelp(const Work& work);
// "NAME (problab VERSION)", as --version prints it; the launcher's own is "problab VERSION".
std::string VersionLine(std::string_view name);

// An argument the user gave (in the locale's codeset), as a refusal echoes it: whole when short,
// else its first characters and "...", so that a pasted page stays one line.
std::string Echoed(std::string_view argument);

// Writes CP866 text to a stream in the codeset of the user's locale.
void WriteText(std::FILE* stream, std::string_view cp866);

}  // namespace Suite
