// Where the launcher finds the programs: a folder given relative to the launcher's own file
// (resolved through /proc/self/exe, or argv[0] and PATH where /proc is missing), so that an
// installed tree works from wherever it was put.
#pragma once

#include <string>

namespace Launcher {

// The folder of the running executable, without symbolic links; empty when it cannot be told.
std::string OwnFolder(const char* argv0);
// The path of a program of the suite: OwnFolder + the folder fixed at build time relative to it.
std::string ProgramPath(const char* argv0, const std::string& program);

}  // namespace Launcher
