/*
 * Catches signals and turns them into a terminal restore or a flag for the main program. Ending
 * and crash signals reach OnEnd, which calls the callback, runs the restore and raises the signal
 * again. OnStop restores, stops the process and retakes the terminal on continue; it and OnResize
 * then set a flag in TerminalBackend and write a byte to the wake pipe, leaving the redraw to
 * normal code. Install fills the shared variables before it catches anything, since a handler may
 * run at once.
 */
#include "console/signals.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "console/restore.h"
#include "console/terminal_backend.h"
#include "runtime/sanitized.h"

namespace Console::Signals {

namespace {

int WakeFd = -1;
void (*Told)(int sig) = nullptr;
termios Raw{};
bool HaveRaw = false;

void Wake() {
  // A handler can interrupt code that is about to read errno, so a failed write must not change
  // it.
  const int saved = errno;
  if (WakeFd >= 0) {
    const char b = 1;
    [[maybe_unused]] const ssize_t n = write(WakeFd, &b, 1);
  }
  errno = saved;
}

// Installed with SA_RESETHAND | SA_NODEFER: the raise ends the program with the signal.
void OnEnd(int sig) {
  if (sig == SIGHUP) Restore::MarkHungUp();
  if (Told) Told(sig);
  Restore::Run();
  raise(sig);
}

void OnStop(int sig);

void Catch(int sig, void (*handler)(int), int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  sigaction(sig, &sa, nullptr);
}

void OnStop(int) {
  const int saved = errno;
  Restore::Run();
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  // SIGTSTP is blocked while its own handler runs: without this the raise would stay pending and
  // the terminal would be retaken before the stop.
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until continued
  Catch(SIGTSTP, OnStop, SA_RESTART);
  Restore::Rearm();
  if (HaveRaw) tcsetattr(STDIN_FILENO, TCSANOW, &Raw);
  TerminalBackend::NoteContinue();
  Wake();
  errno = saved;
}

void OnResize(int) {
  TerminalBackend::NoteResize();
  Wake();
}

// A signal that the shell set to be ignored (a background job) stays ignored.
bool Ignored(int sig) {
  struct sigaction old {};
  sigaction(sig, nullptr, &old);
  return old.sa_handler == SIG_IGN;
}

}  // namespace

void Install(int wakeFd, const termios* raw, void (*onEnd)(int sig)) {
  WakeFd = wakeFd;
  Told = onEnd;
  if (raw) {
    Raw = *raw;
    HaveRaw = true;
  }
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
    if (!Ignored(sig)) Catch(sig, OnEnd, SA_RESETHAND | SA_NODEFER);
#if !PROBLAB_SANITIZED
  // The sanitizers report crashes themselves.
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
    Catch(sig, OnEnd, SA_RESETHAND | SA_NODEFER);
#endif
  if (!Ignored(SIGTSTP)) Catch(SIGTSTP, OnStop, SA_RESTART);
  Catch(SIGWINCH, OnResize, SA_RESTART);
}

}  // namespace Console::Signals
