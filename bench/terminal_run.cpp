#include "bench/terminal_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace TerminalRun {

namespace {

[[noreturn]] void Fail(const char* what) {
  std::perror(what);
  std::exit(2);
}

}  // namespace

Session::Session(const std::string& program, const std::string& dir)
    : LogPath(dir + "/screen.log") {
  Master = posix_openpt(O_RDWR | O_NOCTTY);
  if (Master < 0 || grantpt(Master) != 0 || unlockpt(Master) != 0) Fail("bench: pty");
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  ioctl(Master, TIOCSWINSZ, &size);
  const std::string slave = ptsname(Master);
  Child = fork();
  if (Child < 0) Fail("bench: fork");
  if (Child == 0) {
    setsid();
    const int fd = open(slave.c_str(), O_RDWR);  // the session's controlling terminal
    if (fd < 0) _exit(126);
    dup2(fd, 0), dup2(fd, 1), dup2(fd, 2);
    close(Master);
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("PROBLAB_GRAPHICS", "none", 1);
    setenv("PROBLAB_CLOCK", "10:00:00.00", 1);
    setenv("PROBLAB_SCREEN_LOG", LogPath.c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

Session::~Session() {
  kill(Child, SIGTERM);
  Drain(50);
  waitpid(Child, nullptr, 0);
  close(Master);
}

std::string Session::Log() const {
  std::ifstream in(LogPath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int Session::LogEntries() const {
  const std::string log = Log();
  int n = 0;
  for (std::size_t at = 0; (at = log.find("\n@", at)) != std::string::npos; ++at) ++n;
  return n + (log.rfind('@', 0) == 0);
}

std::string Session::Drain(int quietMs) {
  std::string out;
  for (;;) {
    pollfd p{Master, POLLIN, 0};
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
    out += Drain(5);
  }
  // Everything an update sends is written before its log entry.
  return out + Drain(20);
}

}  // namespace TerminalRun
