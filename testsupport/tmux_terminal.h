// A real terminal for end-to-end tests: a tmux server of its own with one pane of a plain
// shell, keys sent to it, its screen captured, and the command's exit code and terminal modes
// kept before and after.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "testsupport/scratch_dir.h"

// Ends a test as skipped where tmux is missing, so that ctest's summary shows it skipped and not
// passed. A macro, since only a skip in the test's own body ends the test.
#define SKIP_WITHOUT_TMUX() \
  if (!TmuxTerminal::HaveTmux()) GTEST_SKIP() << "skipped: tmux missing"

namespace TmuxTerminal {

bool HaveTmux();

// Asks done every 20 ms until it holds or ms have passed; what it holds at the end.
bool WaitFor(const std::function<bool()>& done, int ms = 5000);
std::string RTrim(std::string s);
// The lines of a text, each ended by a line feed.
std::vector<std::string> Split(const std::string& text);

// A tmux server of its own, killed at the end, with one pane of a plain shell in a scratch
// directory.
class Terminal {
 public:
  Terminal(int rows, const std::string& name, int cols = 80);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  std::string Run(const std::string& args);
  void Type(const std::string& line);
  void Keys(const std::string& keys);
  std::vector<std::string> Capture();
  // Starts the command with its modes saved before and after and its exit code kept. "after"
  // appears whole (renamed into place), so a reader never sees it half written.
  void Start(const std::string& command);
  // The entries of the screen log "log" in the directory.
  int Entries();
  // The rows of the last screen log entry, without the bars.
  std::vector<std::string> LastScreen();
  // The command's exit code, or "none" when it has not ended within the wait.
  std::string Rc();
  bool ModesKept();

  // The shell's directory, removed with the terminal.
  const ProgramRun::ScratchDir Scratch;
  const std::filesystem::path Dir = Scratch.Path;

 private:
  std::string Tmux;
};

}  // namespace TmuxTerminal
