/*
 * Joins the typed lines into one input text, each closed by a newline, runs the program in a
 * scratch directory and splits its output into lines.
 */
#include "run_program.h"

#include "testsupport/program_run.h"

Lab1Run RunLab1(const std::vector<std::string>& typedLines) {
  std::string keys;
  for (const auto& line : typedLines) keys += line + '\n';
  const ProgramRun::ScratchDir dir;
  const ProgramRun::Result result = ProgramRun::Run("lab1", dir, keys);
  return {result.ExitCode, ProgramRun::Lines(result.Output), result.Errors};
}

std::vector<std::string> DataLines(const std::string& name) {
  return ProgramRun::Lines(ProgramRun::Expected("lab1", name));
}
