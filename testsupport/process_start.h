// How the tests, the random-input test and the figures start a program: one child process
// with its standard streams, environment, directory and terminal given, and the pseudo
// terminal that a program is started on to see it as a student's terminal would.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ProgramRun {

struct Launch {
  std::vector<std::string> Argv;  // the binary, then its arguments
  std::vector<std::string> Env;   // the whole environment, NAME=VALUE
  std::filesystem::path Dir;      // the working directory; empty keeps the caller's
  int In = 0, Out = 1, Err = 2;   // the child's standard input, output and error
  // When not -1, the child leads a session of its own with this as its controlling terminal,
  // as a login shell on a terminal does.
  int Terminal = -1;
  // A process group of its own, so that one signal reaches the program and what it starts.
  bool OwnGroup = false;
  // The largest file the child may write, in KiB (0: no limit); a longer write fails with EFBIG
  // instead of ending the program with SIGXFSZ.
  long FileLimitKiB = 0;
};

// The child's id. Everything the child needs is made before the fork, so that a caller with
// several threads may start programs, and the child gets the default signal handling and no
// descriptor beyond its three streams. The program is started with fork, not
// vfork or posix_spawn: the peak resident set that the kernel reports after an exec is never
// below the one of the memory the exec left, and a vfork child leaves the caller's. -1 when
// there is no child.
pid_t Start(const Launch& launch);

// The caller's environment with each NAME=VALUE of set in place of an earlier NAME.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& set);

// A pseudo terminal of rows x cols characters (8 x 16 pixels each), both ends closed on exec;
// false when none can be opened.
bool OpenPseudoTerminal(int rows, int cols, int& master, int& slave);

}  // namespace ProgramRun
