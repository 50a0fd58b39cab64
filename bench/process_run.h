// One run of a program as the figures need it: keys on standard input through a pipe that ends
// after them, standard output and error to /dev/null (or a terminal), and what the run cost.
#pragma once

#include <string>
#include <vector>

namespace ProcessRun {

struct Cost {
  double WallMs = 0;  // from fork to the end of the wait
  double CpuMs = 0;   // user and system time of the program
  long PeakKiB = 0;   // the largest resident set of the program
  int ExitCode = -1;
};

struct Spec {
  std::vector<std::string> Argv;
  std::string Keys;                // written into the pipe before the program starts
  std::vector<std::string> Env;    // NAME=VALUE added to the environment
  std::string Dir;                 // working directory; empty keeps the bench's
  std::vector<std::string> Fresh;  // files of Dir removed before each run
};

// The program is started with fork, not vfork or posix_spawn: the peak resident set that the
// kernel reports after an exec is never below the one of the memory the exec left, and a
// vfork child leaves the bench's own.
Cost Run(const Spec& spec);

// The median of a sample (which it sorts).
double Median(std::vector<double>& values);

}  // namespace ProcessRun
