// Runs the real lab1 program in a fresh temporary directory with typed lines on its standard
// input and collects what it writes (LC_ALL=C.UTF-8, standard output not a terminal, so the
// console writes the plain character stream).
#pragma once

#include <string>
#include <vector>

struct Lab1Run {
  int ExitCode = -1;
  std::vector<std::string> Lines;  // standard output, split at "\n"
  std::string Errors;              // standard error
};

Lab1Run RunLab1(const std::vector<std::string>& typedLines);
// The lines of a file in tests/data, without their line ends.
std::vector<std::string> DataLines(const std::string& name);
