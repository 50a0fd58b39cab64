/*
 * Runs commands in a bash shell inside a tmux server of its own and reads back what they leave.
 * Start types a command line that records the terminal settings before and after the command, and
 * its exit code, in files under Dir. Rc waits for the last of those files, so ModesKept is
 * meaningful only after Rc has returned. Entries and LastScreen read the log file in the same
 * directory.
 */
#include "testsupport/tmux_terminal.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace TmuxTerminal {

namespace {

std::string RunOutput(const std::string& cmd) {
  std::string out;
  // A pipe that can't be opened gives an empty string, the same as a command that printed nothing.
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

}  // namespace

bool HaveTmux() {
  static const bool have = std::system("tmux -V > /dev/null 2>&1") == 0;
  return have;
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // One last check counts a condition that came true during the final sleep.
  return done();
}

std::string RTrim(std::string s) {
  // For a string of blanks only, npos + 1 wraps to 0 and everything is erased.
  return s.erase(s.find_last_not_of(' ') + 1);
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Text after the last newline is left out, so a line still being written is not returned.
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  return lines;
}

// The process id and name in the socket name keep concurrent tests on separate servers.
Terminal::Terminal(int rows, const std::string& name, int cols)
    : Tmux("tmux -L problab-test-" + std::to_string(getpid()) + "-" + name + " -f /dev/null ") {
  Run("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
      " -s t \"env PS1='$ ' LC_ALL=C.UTF-8 bash --norc --noprofile\"");
}

Terminal::~Terminal() {
  Run("kill-server");
}

std::string Terminal::Run(const std::string& args) {
  return RunOutput(Tmux + args + " 2>/dev/null");
}

void Terminal::Type(const std::string& line) {
  // With -l the text goes in as characters, so a word such as Enter is not taken for a key; Keys
  // omits it to send named keys.
  Run("send-keys -t t -l '" + line + "'");
  Keys("Enter");
}

void Terminal::Keys(const std::string& keys) {
  Run("send-keys -t t " + keys);
}

std::vector<std::string> Terminal::Capture() {
  std::vector<std::string> rows;
  for (const auto& line : Split(Run("capture-pane -p -t t"))) rows.push_back(RTrim(line));
  return rows;
}

void Terminal::Start(const std::string& command) {
  // The rename comes last, so once "after" exists, it and rc are complete.
  Type("cd '" + Dir.string() + "'; stty -g > before; " + command +
       "; echo $? > rc; stty -g > after.part; mv after.part after");
}

int Terminal::Entries() {
  int n = 0;
  for (const auto& line : Split(ProgramRun::ReadAll(Dir / "log")))
    n += line.rfind("@screen", 0) == 0;
  return n;
}

std::vector<std::string> Terminal::LastScreen() {
  const auto lines = Split(ProgramRun::ReadAll(Dir / "log"));
  std::size_t at = lines.size();
  while (at > 0 && lines[at - 1].rfind("@screen", 0) != 0) --at;
  std::vector<std::string> rows;
  for (std::size_t i = at; i < at + 25 && i < lines.size(); ++i)
    rows.push_back(RTrim(lines[i].substr(1, lines[i].size() - 2)));
  return rows;
}

std::string Terminal::Rc() {
  if (!WaitFor([this] { return std::filesystem::exists(Dir / "after"); })) return "none";
  return RTrim(Split(ProgramRun::ReadAll(Dir / "rc")).at(0));
}

bool Terminal::ModesKept() {
  const std::string before = ProgramRun::ReadAll(Dir / "before");
  // An empty "before" means that no settings were recorded, which must not pass as equal.
  return !before.empty() && before == ProgramRun::ReadAll(Dir / "after");
}

}  // namespace TmuxTerminal
