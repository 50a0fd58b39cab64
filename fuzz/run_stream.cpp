#include "fuzz/run_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "testsupport/process_start.h"
#include "testsupport/program_run.h"
#include "testsupport/terminal_model.h"

namespace Fuzz {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

using ProgramRun::ReadAll;

// A scratch directory with the fixture's files, removed with everything in it.
struct Scratch {
  explicit Scratch(const Setup& setup, const Stream& stream) : Path(Dir.Path), Work(Path / "work") {
    Fill(Work, setup, stream);
  }
  // The directory a run starts in.
  static void Fill(const fs::path& dir, const Setup& setup, const Stream& stream) {
    fs::create_directory(dir);
    for (const auto& f : fs::directory_iterator(setup.Fixture))
      fs::copy(f.path(), dir / f.path().filename());
    if (stream.Rout) std::ofstream(dir / "Rout", std::ios::binary) << "\r\n";
    // A result file typed as "full" is on a full disk.
    std::error_code ec;
    fs::create_symlink("/dev/full", dir / "full", ec);
    if (stream.Pictures) fs::create_directory(dir / "pictures");
  }
  // A program may have left the directory without write permission; the removal needs it.
  ~Scratch() {
    std::error_code ec;
    fs::permissions(Path, fs::perms::owner_all, fs::perm_options::add, ec);
  }
  ProgramRun::ScratchDir Dir;  // removed after the destructor's body
  const fs::path Path, Work;
};

// The environment of every run: the same clock, a UTF-8 locale, no screen log; the sanitizers'
// settings pass through.
// The record of a run in dir, beside it.
fs::path RecordDir(const fs::path& dir) {
  return dir.parent_path() / "record";
}

std::vector<std::string> Environment(const Stream& s, const Setup& setup, const fs::path& dir) {
  const bool koi8 = s.Koi8 && !setup.Locales.empty();
  std::vector<std::string> env = {koi8 ? "LC_ALL=ru_RU.KOI8-R" : "LC_ALL=C.UTF-8",
                                  "PROBLAB_CLOCK=10:20:30.40",
                                  s.Via == Channel::Pty ? "TERM=xterm-256color" : "TERM=dumb"};
  for (const char* name :
       {"PATH", "HOME", "TMPDIR", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (const char* v = std::getenv(name)) env.push_back(std::string(name) + "=" + v);
  if (!s.Graphics.empty()) env.push_back("PROBLAB_GRAPHICS=" + s.Graphics);
  if (s.Pictures) env.push_back("PROBLAB_PICTURES=pictures");
  if (koi8) env.push_back("LOCPATH=" + setup.Locales);
  if (s.Record) env.push_back("PROBLAB_RECORD=" + RecordDir(dir).string());
  return env;
}

struct Child {
  pid_t Pid = -1;
  int Status = 0;
  bool Done = false;
  Clock::time_point EndedAt;

  bool Poll() {
    if (!Done && waitpid(Pid, &Status, WNOHANG) == Pid) {
      Done = true;
      EndedAt = Clock::now();
    }
    return Done;
  }
  void Kill() {
    if (Poll()) return;
    kill(-Pid, SIGKILL);
    kill(Pid, SIGKILL);
    waitpid(Pid, &Status, 0);
    Done = true;
    EndedAt = Clock::now();
  }
};

// Starts the program in dir with env as its whole environment, on a terminal of its own or in
// a process group of its own.
pid_t Spawn(const std::string& binary, const fs::path& dir, const std::vector<std::string>& env,
            int in, int out, int err, int controlling) {
  ProgramRun::Launch launch;
  launch.Argv = {binary};
  launch.Env = env;
  launch.Dir = dir;
  launch.In = in;
  launch.Out = out;
  launch.Err = err;
  launch.Terminal = controlling;
  launch.OwnGroup = true;
  return ProgramRun::Start(launch);
}

struct Observed {
  Child Program;
  bool TimedOut = false;
  Clock::time_point EndSent;  // end of input, Ctrl-C or SIGTERM
  bool EndWasSent = false;
  int ExpectedSignal = 0;  // the signal the ending itself may end the program with
  std::string Output;
  // On a pseudo-terminal: what the output did to it.
  TerminalModel Screen{24, 80, TerminalModel::Start::Home, TerminalModel::Wire::AnyProgram};
  std::string TermiosDiff;
  std::string ScreenLeft;
  std::size_t Unwritten = 0;
};

void Append(std::string& out, const char* data, std::size_t n) {
  constexpr std::size_t Cap = 1 << 22;
  out.append(data, n);
  if (out.size() > Cap) out.erase(0, out.size() - Cap / 2);
}

Observed RunOnPipe(const Stream& s, const Setup& setup, const fs::path& dir,
                   const fs::path& errFile) {
  Observed o;
  int in[2];
  if (pipe2(in, O_CLOEXEC) != 0) return o;
  const fs::path outFile = dir.parent_path() / "out";
  const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const auto start = Clock::now();
  o.Program.Pid =
      Spawn(setup.BinDir + "/" + s.Program, dir, Environment(s, setup, dir), in[0], out, err, -1);
  close(in[0]);
  close(out);
  close(err);
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  const std::string bytes = s.Bytes();
  std::size_t sent = 0;
  int writer = in[1];
  while (!o.Program.Poll()) {
    if (Since(start) > setup.TimeLimit) {
      o.TimedOut = true;
      break;
    }
    if (writer >= 0 && sent < bytes.size()) {
      pollfd p{writer, POLLOUT, 0};
      poll(&p, 1, 20);
      const ssize_t n = write(writer, bytes.data() + sent, bytes.size() - sent);
      if (n > 0)
        sent += static_cast<std::size_t>(n);
      else if (n < 0 && errno != EAGAIN && errno != EINTR)
        sent = bytes.size();
    } else {
      // The end of input: the program may still be working through what it has read, so
      // only the time limit bounds what follows.
      if (writer >= 0) {
        close(writer);
        writer = -1;
      }
      usleep(2000);
    }
  }
  if (writer >= 0) close(writer);
  o.Unwritten = bytes.size() - sent;
  o.Program.Kill();
  o.Output = ReadAll(outFile);
  return o;
}

std::string TermiosDiff(const termios& a, const termios& b) {
  std::string d;
  auto flag = [&](const char* name, tcflag_t x, tcflag_t y) {
    if (x != y) d += std::string(name) + " " + std::to_string(x) + "->" + std::to_string(y) + " ";
  };
  flag("iflag", a.c_iflag, b.c_iflag);
  flag("oflag", a.c_oflag, b.c_oflag);
  flag("cflag", a.c_cflag, b.c_cflag);
  flag("lflag", a.c_lflag, b.c_lflag);
  for (int i = 0; i < NCCS; ++i)
    if (a.c_cc[i] != b.c_cc[i]) d += "cc[" + std::to_string(i) + "] ";
  return d;
}

// Reads what the program wrote to the terminal, waiting at most ms.
bool Drain(int master, Observed& o, int ms) {
  pollfd p{master, POLLIN, 0};
  if (poll(&p, 1, ms) <= 0) return false;
  char buf[65536];
  bool any = false;
  for (;;) {
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    Append(o.Output, buf, static_cast<std::size_t>(n));
    o.Screen.Feed(std::string_view(buf, static_cast<std::size_t>(n)));
    any = true;
  }
  return any;
}

// How long the program may take to turn canonical mode off before the typing starts anyway.
constexpr double RawModeWaitSeconds = 3;
// All typed, nothing left unread and no output for this long: the program waits for a key, and
// the ending is sent.
constexpr double QuietSeconds = 0.15;
// All typed but keys left unread and no output for this long: the program is busy (a long
// series), and the ending is sent all the same, to reach it there too.
constexpr double BusySeconds = 2;
// The most typed in one write, so that the program's output is read in between.
constexpr std::size_t TypedChunk = 1024;

// The pseudo-terminal of one run.
struct Terminal {
  int Master = -1, Slave = -1;
};

bool OpenTerminal(const Stream& s, Terminal& t) {
  return ProgramRun::OpenPseudoTerminal(s.Rows, s.Columns, t.Master, t.Slave);
}

// Bytes typed that the program has not read yet.
int Unread(const Terminal& t) {
  int unread = 0;
  ioctl(t.Slave, FIONREAD, &unread);
  return std::max(unread, 0);
}

bool OverTime(Clock::time_point start, const Setup& setup) {
  return Since(start) > setup.TimeLimit;
}

// Keys typed before the program took the terminal would meet the line discipline's editing:
// wait until it has turned canonical mode off (or has ended, or never will).
void WaitForRawMode(const Terminal& t, Clock::time_point start, Observed& o) {
  for (termios now{}; !o.Program.Poll() && Since(start) < RawModeWaitSeconds;) {
    Drain(t.Master, o, 5);
    if (tcgetattr(t.Slave, &now) == 0 && !(now.c_lflag & ICANON)) break;
  }
}

// The terminal's answer to the graphics query, sent once the query has come.
class ProbeAnswer {
 public:
  explicit ProbeAnswer(const Stream& s)
      : Reply(s.ProbeReply), Answered(s.Graphics != "auto" || s.ProbeReply.empty()) {}
  void AnswerIfAsked(const std::string& output, int master) {
    if (Answered) return;
    const auto at = output.find("\x1b[c", Scanned > 3 ? Scanned - 3 : 0);
    Scanned = output.size();
    if (at == std::string::npos) return;
    Answered = true;
    [[maybe_unused]] const ssize_t n = write(master, Reply.data(), Reply.size());
  }

 private:
  const std::string& Reply;
  bool Answered;
  std::size_t Scanned = 0;
};

// Types the bytes while reading what the program writes, until the program ends, the time is
// up, or all is typed and the program has gone quiet. Returns how many bytes were typed.
std::size_t Type(const Stream& s, const std::string& bytes, const Terminal& t,
                 Clock::time_point start, const Setup& setup, Observed& o) {
  std::size_t sent = 0;
  auto lastOutput = Clock::now();
  ProbeAnswer probe(s);
  while (!o.Program.Poll() && !OverTime(start, setup)) {
    probe.AnswerIfAsked(o.Output, t.Master);
    pollfd p{t.Master, static_cast<short>(POLLIN | (sent < bytes.size() ? POLLOUT : 0)), 0};
    poll(&p, 1, 20);
    if (p.revents & POLLIN) {
      if (Drain(t.Master, o, 0)) lastOutput = Clock::now();
    }
    if (sent < bytes.size() && (p.revents & POLLOUT)) {
      const ssize_t n =
          write(t.Master, bytes.data() + sent, std::min(bytes.size() - sent, TypedChunk));
      if (n > 0) sent += static_cast<std::size_t>(n);
    }
    if (sent == bytes.size()) {
      const double silent = Since(lastOutput);
      if ((Unread(t) == 0 && silent > QuietSeconds) || silent > BusySeconds) break;
    }
  }
  return sent;
}

// The stream's ending: the terminal hung up, Ctrl-C or SIGTERM; notes the signal the ending
// itself may end the program with.
void SendEnding(const Stream& s, int unread, Terminal& t, Observed& o) {
  o.EndSent = Clock::now();
  o.EndWasSent = true;
  switch (s.End) {
    case Ending::Close:
      o.ExpectedSignal = SIGHUP;
      close(t.Master);
      t.Master = -1;
      break;
    case Ending::CtrlC: {
      o.ExpectedSignal = SIGINT;
      // The line discipline sees a typed Ctrl-C only when its buffer has room: behind keys
      // that a busy program has not read, the signal is sent as the terminal would.
      if (unread > 0) {
        kill(-o.Program.Pid, SIGINT);
      } else {
        [[maybe_unused]] const ssize_t n = write(t.Master, "\x03", 1);
      }
      break;
    }
    case Ending::Term:
      o.ExpectedSignal = SIGTERM;
      kill(o.Program.Pid, SIGTERM);
      break;
  }
}

void WaitForEnd(const Terminal& t, Clock::time_point start, const Setup& setup, Observed& o) {
  while (!o.Program.Poll() && !OverTime(start, setup)) {
    if (t.Master >= 0)
      Drain(t.Master, o, 10);
    else
      usleep(2000);
  }
}

// The last output and the terminal's modes against those before the run; closes the terminal.
void CloseTerminal(const termios& before, Terminal& t, Observed& o) {
  if (t.Master >= 0) {
    Drain(t.Master, o, 0);
    termios after{};
    // A hung-up terminal has no modes left to compare.
    if (tcgetattr(t.Slave, &after) == 0) o.TermiosDiff = TermiosDiff(before, after);
    o.ScreenLeft = o.Screen.ModesLeft();
    close(t.Master);
  }
  close(t.Slave);
}

Observed RunOnPty(const Stream& s, const Setup& setup, const fs::path& dir,
                  const fs::path& errFile) {
  Observed o;
  o.Screen =
      TerminalModel(s.Rows, s.Columns, TerminalModel::Start::Home, TerminalModel::Wire::AnyProgram);
  Terminal t;
  if (!OpenTerminal(s, t)) return o;
  termios before{};
  tcgetattr(t.Slave, &before);
  const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const auto start = Clock::now();
  o.Program.Pid = Spawn(setup.BinDir + "/" + s.Program, dir, Environment(s, setup, dir), t.Slave,
                        t.Slave, err, t.Slave);
  close(err);
  fcntl(t.Master, F_SETFL, O_NONBLOCK);

  WaitForRawMode(t, start, o);
  const std::string bytes = s.Bytes();
  const std::size_t sent = Type(s, bytes, t, start, setup, o);
  const int unread = Unread(t);
  o.Unwritten = bytes.size() - sent + static_cast<std::size_t>(unread);
  if (!o.Program.Done && !OverTime(start, setup)) {
    SendEnding(s, unread, t, o);
    WaitForEnd(t, start, setup, o);
  }
  if (!o.Program.Done) o.TimedOut = true;
  o.Program.Kill();
  CloseTerminal(before, t, o);
  return o;
}

std::string FirstLineWith(const std::string& text, const std::vector<std::string>& marks) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    for (const std::string& m : marks)
      if (line.find(m) != std::string::npos) return line;
  return {};
}

// The first frames of a sanitizer report that are in the project's own code.
std::string ProjectFrames(const std::string& errors) {
  std::istringstream in(errors);
  std::string frames;
  int n = 0;
  for (std::string line; std::getline(in, line) && n < 3;) {
    const auto at = line.find(" in ");
    if (line.find("    #") != 0 || at == std::string::npos) continue;
    if (line.find("/usr/") != std::string::npos && line.find("/work") == std::string::npos)
      continue;
    frames += " | " + line.substr(at + 4);
    ++n;
  }
  return frames;
}

// The replay's exit code for a record that ended early (at the end of input, by a signal), which
// it confirms as far as it goes.
constexpr int EndedEarly = 3;

// Replays the record of a sound run in a fresh directory: the replay must confirm it, as far
// as the record goes.
void Replay(const Stream& stream, const Setup& setup, const fs::path& scratch, Outcome& r) {
  const fs::path dir = scratch / "replay";
  Scratch::Fill(dir, setup, stream);
  Stream plain = stream;
  plain.Record = false;
  std::vector<std::string> env = Environment(plain, setup, dir);
  env.push_back("PROBLAB_REPLAY=" + RecordDir(scratch / "work").string());
  const fs::path outFile = scratch / "replay.out", errFile = scratch / "replay.err";
  const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Child replay;
  replay.Pid = Spawn(setup.BinDir + "/" + stream.Program, dir, env, in, out, err, -1);
  close(in);
  close(out);
  close(err);
  const auto start = Clock::now();
  while (!replay.Poll() && Since(start) < setup.TimeLimit) usleep(2000);
  const bool timedOut = !replay.Done;
  replay.Kill();
  const std::string said = ReadAll(outFile) + ReadAll(errFile);
  if (timedOut) {
    r.Kind = Fault::Hang;
    r.Detail = "the replay of its record did not end";
  } else if (!WIFEXITED(replay.Status) ||
             (WEXITSTATUS(replay.Status) != 0 && WEXITSTATUS(replay.Status) != EndedEarly)) {
    r.Kind = Fault::Replay;
    std::string first = said.substr(0, said.find('\n'));
    r.Detail = "the replay of its record: " + first;
    r.Errors += "--- replay:\n" + said;
  }
}

}  // namespace

const char* Name(Fault f) {
  switch (f) {
    case Fault::None:
      return "none";
    case Fault::Sanitizer:
      return "sanitizer";
    case Fault::RuntimeError:
      return "runtime-error";
    case Fault::Hang:
      return "hang";
    case Fault::Signal:
      return "signal";
    case Fault::SlowEnd:
      return "slow-end";
    case Fault::Terminal:
      return "terminal";
    case Fault::ExitCode:
      return "exit-code";
    case Fault::Replay:
      return "replay";
  }
  return "?";
}

Outcome Run(const Stream& stream, const Setup& setup) {
  Scratch scratch(setup, stream);
  const fs::path errFile = scratch.Path / "err";
  const auto start = Clock::now();
  Observed o = stream.Via == Channel::Pipe ? RunOnPipe(stream, setup, scratch.Work, errFile)
                                           : RunOnPty(stream, setup, scratch.Work, errFile);
  Outcome r;
  r.Seconds = Since(start);
  r.Errors = ReadAll(errFile);
  r.Output = o.Output.size() > 2000 ? o.Output.substr(o.Output.size() - 2000) : o.Output;
  const int status = o.Program.Status;
  const bool signalled = WIFSIGNALED(status);
  const int sig = signalled ? WTERMSIG(status) : 0;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

  const std::string report =
      FirstLineWith(r.Errors, {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                               "runtime error:", "ERROR: UndefinedBehaviorSanitizer"});
  const auto runtimeError = o.Output.find("Runtime error");
  if (!report.empty()) {
    r.Kind = Fault::Sanitizer;
    r.Detail = report + ProjectFrames(r.Errors);
  } else if (runtimeError != std::string::npos) {
    r.Kind = Fault::RuntimeError;
    const auto lineEnd = o.Output.find_first_of("\r\n\x1b", runtimeError);
    r.Detail =
        o.Output.substr(runtimeError, lineEnd == std::string::npos ? 40 : lineEnd - runtimeError);
  } else if (o.TimedOut) {
    r.Kind = Fault::Hang;
    r.Detail = "no end within " + std::to_string(static_cast<int>(setup.TimeLimit)) + " s, " +
               std::to_string(o.Unwritten) + " bytes not read";
  } else if (signalled && sig != o.ExpectedSignal) {
    r.Kind = Fault::Signal;
    r.Detail = std::string("killed by ") + strsignal(sig);
  } else if (o.EndWasSent && std::chrono::duration<double>(o.Program.EndedAt - o.EndSent).count() >
                                 setup.EndLimit) {
    r.Kind = Fault::SlowEnd;
    r.Detail =
        "ended " +
        std::to_string(std::chrono::duration<double>(o.Program.EndedAt - o.EndSent).count()) +
        " s after " + (stream.Via == Channel::Pipe ? "the end of input" : Name(stream.End));
  } else if (!o.TermiosDiff.empty()) {
    r.Kind = Fault::Terminal;
    r.Detail = "terminal modes not given back: " + o.TermiosDiff;
  } else if (!o.ScreenLeft.empty()) {
    r.Kind = Fault::Terminal;
    r.Detail = "terminal not given back as found: " + o.ScreenLeft;
  } else if (!signalled && code != 0 && code != 1) {
    r.Kind = Fault::ExitCode;
    r.Detail = "exit code " + std::to_string(code) + ": " + FirstLineWith(r.Errors, {""});
  }
  if (r.Kind == Fault::None && stream.Record) Replay(stream, setup, scratch.Path, r);
  return r;
}

}  // namespace Fuzz
