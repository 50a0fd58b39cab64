// Runs the console probe program in a scratch directory, with the given standard input.
#pragma once

#include <string>
#include <vector>

#include "testsupport/program_run.h"

// env: NAME=VALUE set after the run's own (a PROBLAB_SCREEN_LOG replaces the log).
inline ProgramRun::Result RunProbe(const std::string& mode, const std::string& input,
                                   const std::vector<std::string>& env = {}) {
  const ProgramRun::ScratchDir dir;
  ProgramRun::Spec spec;
  spec.Argv = {CONSOLE_PROBE, mode};
  spec.Keys = input;
  spec.Dir = dir.Path;
  spec.Env = env;
  return ProgramRun::Run(spec);
}
