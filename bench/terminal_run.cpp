/*
 * Drives a program through a pseudo terminal and takes the growth of its screen log as the sign
 * that it has handled its keys. Step alternates between counting log entries and draining the
 * master, and every drained byte also feeds Wire, the model behind CursorVisible and StepStart.
 * The entry count given to Step is the total in the log, so it has to rise from step to step.
 */
#include "bench/terminal_run.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "testsupport/process_start.h"
#include "testsupport/scratch_dir.h"

namespace TerminalRun {

namespace {

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::exit(2);
}

}  // namespace

Session::Session(const std::string& program, const std::string& dir)
    : LogPath(dir + "/screen.log") {
  int slave = -1;
  if (!ProgramRun::OpenPseudoTerminal(25, 80, Master, slave)) Fail("bench: pty");
  ProgramRun::Launch launch;
  launch.Argv = {program};
  launch.Env =
      ProgramRun::EnvironmentWith({"TERM=xterm", "LC_ALL=C.UTF-8", "PROBLAB_GRAPHICS=none",
                                   "PROBLAB_CLOCK=10:00:00.00", "PROBLAB_SCREEN_LOG=" + LogPath});
  launch.Dir = dir;
  launch.In = launch.Out = launch.Err = launch.Terminal = slave;
  Child = ProgramRun::Start(launch);
  if (Child < 0) Fail("bench: fork");
  // A copy left open here would keep the master from reporting a hang-up once the program ends.
  close(slave);  // the program holds that end now
}

Session::~Session() {
  kill(Child, SIGTERM);
  // Reads what the program still writes while it ends, before the wait reaps it and the master
  // closes.
  Drain(50);
  waitpid(Child, nullptr, 0);
  close(Master);
}

std::string Session::Log() const {
  return ProgramRun::ReadAll(LogPath);
}

int Session::LogEntries() const {
  const std::string log = Log();
  int n = 0;
  for (std::size_t at = 0; (at = log.find("\n@", at)) != std::string::npos; ++at) ++n;
  // The search finds entries that follow a line feed, so one at the very start of the log is added
  // here: "@a\n@b" gives 1 + 1.
  return n + (log.rfind('@', 0) == 0);
}

std::string Session::Drain(int quietMs) {
  std::string out;
  for (;;) {
    pollfd p{Master, POLLIN, 0};
    // The timeout starts afresh after each read, so it measures silence and not the total time.
    if (poll(&p, 1, quietMs) <= 0) break;
    char buf[4096];
    const ssize_t n = read(Master, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  Wire.Feed(out);
  Wire.TakeFaults();  // a measurement, not a test of the renderer
  return out;
}

std::string Session::Step(const std::string& keys, int entries) {
  // Copied before the keys go out, so that StepStart shows the terminal the answer was drawn on.
  Start = Wire;
  if (!keys.empty() && write(Master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    Fail("bench: keys");
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (LogEntries() < entries) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "bench: the program did not come to its next key\n");
      std::exit(2);
    }
    // Draining inside the loop keeps the terminal's buffer from filling, which would block the
    // program before it reaches its log entry.
    out += Drain(5);
  }
  // Everything an update sends is written before its log entry.
  return out + Drain(20);
}

}  // namespace TerminalRun
