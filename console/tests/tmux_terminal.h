// A real terminal for end-to-end tests: a tmux server of its own with one pane of a plain
// shell, keys sent to it, its screen captured, and the command's exit code and terminal modes
// kept before and after.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "console/tests/scratch_files.h"

namespace TmuxTerminal {

inline std::string RunOutput(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

inline bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

inline std::string RTrim(std::string s) {
  return s.erase(s.find_last_not_of(' ') + 1);
}

inline std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  return lines;
}

// A tmux server of its own, killed at the end, with one pane of a plain shell.
class Terminal {
 public:
  Terminal(int rows, const std::string& name, int cols = 80) : Dir(ScratchDir("tmux-" + name)) {
    Tmux = "tmux -L console-test-" + std::to_string(getpid()) + "-" + name + " -f /dev/null ";
    Run("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
        " -s t \"env PS1='$ ' LC_ALL=C.UTF-8 bash --norc --noprofile\"");
  }
  ~Terminal() {
    Run("kill-server");
    std::filesystem::remove_all(Dir);
  }
  std::string Run(const std::string& args) { return RunOutput(Tmux + args + " 2>/dev/null"); }
  void Type(const std::string& line) { Run("send-keys -t t -l '" + line + "'"), Keys("Enter"); }
  void Keys(const std::string& keys) { Run("send-keys -t t " + keys); }
  std::vector<std::string> Capture() {
    std::vector<std::string> rows;
    for (const auto& line : Split(Run("capture-pane -p -t t"))) rows.push_back(RTrim(line));
    return rows;
  }
  // Starts the probe with its modes saved before and after and its exit code kept. "after"
  // appears whole (renamed into place), so a reader never sees it half written.
  void Start(const std::string& command) {
    Type("cd '" + Dir.string() + "'; stty -g > before; " + command +
         "; echo $? > rc; stty -g > after.part; mv after.part after");
  }
  int Entries() {
    int n = 0;
    for (const auto& line : Split(ReadFile(Dir / "log"))) n += line.rfind("@screen", 0) == 0;
    return n;
  }
  // The rows of the last screen log entry, without the bars.
  std::vector<std::string> LastScreen() {
    const auto lines = Split(ReadFile(Dir / "log"));
    std::size_t at = lines.size();
    while (at > 0 && lines[at - 1].rfind("@screen", 0) != 0) --at;
    std::vector<std::string> rows;
    for (std::size_t i = at; i < at + 25 && i < lines.size(); ++i)
      rows.push_back(RTrim(lines[i].substr(1, lines[i].size() - 2)));
    return rows;
  }
  std::string Rc() {
    if (!WaitFor([this] { return std::filesystem::exists(Dir / "after"); })) return "none";
    return RTrim(Split(ReadFile(Dir / "rc")).at(0));
  }
  bool ModesKept() {
    const std::string before = ReadFile(Dir / "before");
    return !before.empty() && before == ReadFile(Dir / "after");
  }
  std::filesystem::path Dir;

 private:
  std::string Tmux;
};

inline bool HaveTmux() {
  return std::system("tmux -V > /dev/null 2>&1") == 0;
}

}  // namespace TmuxTerminal
