// Runs the console probe program in a scratch directory, with the given standard input.
#pragma once

#include <string>

#include "testsupport/program_run.h"

inline ProgramRun::Result RunProbe(const std::string& mode, const std::string& input) {
  const ProgramRun::ScratchDir dir;
  return ProgramRun::RunBinary(CONSOLE_PROBE, {mode}, dir, input);
}
