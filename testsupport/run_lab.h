// Runs work 5's program or the text-menu probe with keys on standard input, a fixed clock and
// the screen log, in a scratch directory (the helpers of the suite's end-to-end runs).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "testsupport/program_run.h"

namespace RunLab {

using ProgramRun::Screen;

struct Result : ProgramRun::Result {
  int Pictures = 0;  // picture files saved (PROBLAB_PICTURES)
};

// binary with its arguments; the pictures are saved and counted, shown nowhere.
inline Result Run(const std::string& binary, const std::vector<std::string>& args,
                  const std::string& keys) {
  ProgramRun::ScratchDir dir;
  dir.Write("keys", keys);
  std::filesystem::create_directory(dir / "pictures");
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.Path.c_str()) != 0) _exit(126);
    if (!freopen("keys", "rb", stdin) || !freopen("out", "wb", stdout) ||
        !freopen("err", "wb", stderr))
      _exit(126);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("PROBLAB_CLOCK", ProgramRun::DefaultClock, 1);
    setenv("PROBLAB_SCREEN_LOG", "log", 1);
    setenv("PROBLAB_GRAPHICS", "none", 1);
    setenv("PROBLAB_PICTURES", "pictures", 1);
    execv(binary.c_str(), ProgramRun::Argv(binary, args).data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Result r;
  r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.Output = dir.Read("out");
  r.Errors = dir.Read("err");
  r.ScreenLog = dir.Read("log");
  for ([[maybe_unused]] const auto& file : std::filesystem::directory_iterator(dir / "pictures"))
    ++r.Pictures;
  return r;
}

inline Result RunLab5(const std::string& keys) {
  return Run(std::string(PROBLAB_BIN_DIR) + "/lab5", {}, keys);
}

inline std::string Row(const Screen& s, int row) {
  return s.Rows.at(static_cast<std::size_t>(row - 1));
}

// Columns from..to (1-based) of a UTF-8 row of the log.
inline std::string Cells(const Screen& s, int row, int from, int to) {
  const std::string text = Row(s, row);
  std::string out;
  int column = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    if (column >= from && column <= to) out += text[i];
  }
  return out;
}

// The attribute of a cell, from the hex row of the log.
inline int Attribute(const Screen& s, int column, int row) {
  return std::stoi(s.Attributes.at(static_cast<std::size_t>(row - 1))
                       .substr(static_cast<std::size_t>(2 * (column - 1)), 2),
                   nullptr, 16);
}

}  // namespace RunLab
