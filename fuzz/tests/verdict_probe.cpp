// A stand-in program for the verdict tests: its first line of input says how to misbehave.
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

termios saved{};
bool tty = false;

// Ctrl-C and SIGTERM give the terminal back, as the programs do.
void OnEnd(int sig) {
  if (tty) tcsetattr(0, TCSANOW, &saved);
  signal(sig, SIG_DFL);
  raise(sig);
}

int main() {
  tty = tcgetattr(0, &saved) == 0;
  signal(SIGINT, OnEnd);
  signal(SIGTERM, OnEnd);
  if (tty) {
    termios raw = saved;
    raw.c_lflag &= ~(ICANON | ECHO);
    tcsetattr(0, TCSANOW, &raw);
  }
  std::string command;
  for (char c; read(0, &c, 1) == 1 && c != '\r' && c != '\n';) command += c;
  auto restore = [&] {
    if (tty) tcsetattr(0, TCSANOW, &saved);
  };
  if (command == "crash") std::abort();
  if (command == "hang")
    for (;;) pause();
  if (command == "runtime") {
    std::printf("Runtime error 106\n");
    std::fflush(stdout);
    restore();
    return 106;
  }
  if (command == "report")
    std::fprintf(stderr, "x.cpp:1:2: runtime error: signed integer overflow\n");
  if (command == "exit3") {
    restore();
    return 3;
  }
  if (command == "keep-raw") return 0;
  // Sequences written and not taken back: the termios modes are given back, the screen not.
  const struct {
    const char* Command;
    const char* Bytes;
  } leaves[] = {
      {"hide-cursor", "\x1b[?25l"},
      {"alternate", "\x1b[?1049h"},
      {"region", "\x1b[3;20r"},
      {"colour", "\x1b[1;31m"},
      // All of them taken back, and a picture whose data looks like a sequence.
      {"put-back",
       "\x1b[?25l\x1b[?1049h\x1b[3;20r\x1b[1;31mx\x1bPq#0\x1b[?25l-\x1b\\"
       "\x1b[?25h\x1b[?1049l\x1b[r\x1b[m"},
  };
  for (const auto& l : leaves)
    if (command == l.Command) {
      std::fputs(l.Bytes, stdout);
      std::fflush(stdout);
      restore();
      return 0;
    }
  if (command == "done") {
    restore();
    return 0;
  }
  // Otherwise read to the end of input, as the programs do, and end with 1.
  if (command == "slow-end") signal(SIGHUP, SIG_IGN);
  char c;
  while (read(0, &c, 1) == 1) {
  }
  if (command == "slow-end") sleep(2);
  restore();
  return 1;
}
