// Runs the console probe program in a scratch directory, with the given standard input.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/tests/scratch_files.h"

struct ProbeRun {
  std::string Out, Err, Log;
  int ExitCode = -1;
};

// env: extra "NAME=value " assignments for the shell command (PROBLAB_SCREEN_LOG among them
// replaces the log).
inline ProbeRun RunProbe(const std::string& mode, const std::string& input,
                         const std::string& env = "LC_ALL=C.UTF-8") {
  const auto dir = ScratchDir(mode);
  std::ofstream(dir / "in", std::ios::binary) << input;
  const std::string cmd = "cd '" + dir.string() + "' && PROBLAB_SCREEN_LOG=log " + env + " '" +
                          CONSOLE_PROBE + "' " + mode + " < in > out 2> err";
  const int status = std::system(cmd.c_str());
  ProbeRun r;
  r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.Out = ReadFile(dir / "out");
  r.Err = ReadFile(dir / "err");
  r.Log = ReadFile(dir / "log");
  std::filesystem::remove_all(dir);
  return r;
}
