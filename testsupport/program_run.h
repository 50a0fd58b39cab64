// End-to-end runs of the suite's programs: a scratch directory, keys piped to standard input,
// a fixed clock, and the transcript (standard output in the stream backend, UTF-8), standard
// error and the screen log collected after the program has ended.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ProgramRun {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A fresh directory under the temporary directory, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "problab-e2e-XXXXXX").string();
    Path = mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(Path, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  fs::path operator/(const std::string& name) const { return Path / name; }
  void Write(const std::string& name, const std::string& bytes) const {
    WriteAll(Path / name, bytes);
  }
  std::string Read(const std::string& name) const { return ReadAll(Path / name); }
  bool Exists(const std::string& name) const { return fs::exists(Path / name); }

  fs::path Path;
};

struct Result {
  int ExitCode = -1;
  std::string Output, Errors, ScreenLog;
};

inline constexpr const char* DefaultClock = "10:20:30.40";

// The argument vector of execv: the binary, its arguments, and the closing null pointer.
inline std::vector<char*> Argv(const std::string& binary, const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Runs binary with its arguments in dir with keys on standard input; its outputs go to files
// beside the scratch directory's own files (names starting with "~run.").
inline Result RunBinary(const std::string& binary, const std::vector<std::string>& args,
                        const ScratchDir& dir, const std::string& keys,
                        const char* clock = DefaultClock) {
  const fs::path in = dir / "~run.keys", out = dir / "~run.out", err = dir / "~run.err",
                 log = dir / "~run.log";
  WriteAll(in, keys);
  std::vector<char*> argv = Argv(binary, args);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.Path.c_str()) != 0) _exit(126);
    if (!freopen(in.c_str(), "rb", stdin) || !freopen(out.c_str(), "wb", stdout) ||
        !freopen(err.c_str(), "wb", stderr))
      _exit(126);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("PROBLAB_CLOCK", clock, 1);
    setenv("PROBLAB_SCREEN_LOG", log.c_str(), 1);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Result r;
  r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.Output = ReadAll(out);
  r.Errors = ReadAll(err);
  r.ScreenLog = ReadAll(log);
  for (const fs::path& p : {in, out, err, log}) fs::remove(p);
  return r;
}

// Runs bin/<program> without arguments.
inline Result Run(const std::string& program, const ScratchDir& dir, const std::string& keys,
                  const char* clock = DefaultClock) {
  return RunBinary(std::string(PROBLAB_BIN_DIR) + "/" + program, {}, dir, keys, clock);
}

inline std::string Expected(const std::string& folder, const std::string& name) {
  return ReadAll(fs::path(PROBLAB_SOURCE_DIR) / folder / "tests" / "data" / name);
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// Slips of the finger that no typed-number read takes: a letter, a decimal comma, a number
// beyond the range of reals, a letter for a digit, a Cyrillic letter. IntegerSlips adds what
// only an integer read refuses: one beyond 16 bits and a fraction.
inline const std::vector<std::string> Slips = {"x", "0,5", "1e39", "5O", "щ"};
inline const std::vector<std::string> IntegerSlips = {"x", "0,5",   "1e39", "5O",
                                                      "щ", "99999", "2.5"};

// The transcript of a run in which typed was refused right after the nth (1-based) occurrence
// of prompt in transcript: its echo on a line of its own, then again (what the work writes to
// ask again), then the rest as it was.
inline std::string WithRefusedAnswer(std::string transcript, const std::string& prompt, int nth,
                                     const std::string& typed, const std::string& again) {
  std::size_t at = std::string::npos;
  for (int i = 0; i < nth; ++i) {
    at = transcript.find(prompt, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) return "(prompt not in the transcript) " + prompt;
  }
  return transcript.insert(at + prompt.size(), typed + "\n" + again);
}

// The screen-log entries: each is the 25 text rows (UTF-8, 80 characters) and 25 attribute rows.
struct Screen {
  int Number = 0, X = 0, Y = 0;
  std::vector<std::string> Rows, Attributes;
};

inline std::vector<Screen> Screens(const std::string& log) {
  std::vector<Screen> screens;
  for (const std::string& line : Lines(log)) {
    if (line.rfind("@screen ", 0) == 0) {
      Screen s;
      std::istringstream(line.substr(8)) >> s.Number >> s.X >> s.Y;
      screens.push_back(s);
    } else if (!screens.empty() && line.size() >= 2 && line.front() == '|') {
      screens.back().Rows.push_back(line.substr(1, line.size() - 2));
    } else if (!screens.empty() && !line.empty() && line.front() == '#') {
      screens.back().Attributes.push_back(line.substr(1));
    }
  }
  return screens;
}

}  // namespace ProgramRun
