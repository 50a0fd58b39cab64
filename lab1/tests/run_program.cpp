#include "run_program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::vector<std::string> SplitLines(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

ProgramRun RunLab1(const std::vector<std::string>& typedLines) {
  char pattern[] = "/tmp/lab1-e2e-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  const std::filesystem::path dir = pattern;
  {
    std::ofstream keys(dir / "keys");
    for (const auto& line : typedLines) keys << line << '\n';
  }
  const std::string command =
      "cd '" + dir.string() + "' && LC_ALL=C.UTF-8 '" PROBLAB_BIN_DIR "/lab1' < keys > out 2> err";
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream out(dir / "out");
  run.Lines = SplitLines(out);
  std::ifstream err(dir / "err");
  run.Errors.assign(std::istreambuf_iterator<char>(err), {});
  std::filesystem::remove_all(dir);
  return run;
}

std::vector<std::string> DataLines(const std::string& name) {
  std::ifstream in(std::string(PROBLAB_SOURCE_DIR) + "/lab1/tests/data/" + name);
  if (!in) throw std::runtime_error("missing test data " + name);
  return SplitLines(in);
}
