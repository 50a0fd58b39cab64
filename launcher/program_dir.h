// Where the launcher finds the programs: a folder given relative to the launcher's own file,
// so that an installed tree works from wherever it was put. The launcher's file is taken from
// /proc/self/exe alone: argv[0] is whatever the caller of exec chose (`exec -a`), so a launcher
// that cannot read /proc/self/exe refuses rather than start a program from a folder it guessed.
#pragma once

#include <string>

namespace Launcher {

// The folder of the running executable, without symbolic links; empty when /proc/self/exe
// cannot be read (errno tells why).
std::string OwnFolder();
// The path of a program of the suite, normalised: OwnFolder + the folder fixed at build time
// relative to it + the program; empty when OwnFolder is.
std::string ProgramPath(const std::string& program);

}  // namespace Launcher
