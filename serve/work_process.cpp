#include "serve/work_process.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace Serve {

namespace {

constexpr const char* Bwrap = "/usr/bin/bwrap";

// Read-only system, a fresh /dev, /proc and /tmp, no network, its own process and IPC
// namespaces; the session's folder (or the places the launch names) is all it writes. No
// --new-session: the work's controlling terminal is the session's pseudo-terminal, which
// nobody else holds. The other sessions' folders are hidden under an empty one.
std::vector<std::string> SandboxArgs(const Launch& l, const std::vector<std::string>& writable) {
  const std::string& programs = l.ProgramTree.empty() ? std::string("/") : l.ProgramTree;
  std::vector<std::string> args{Bwrap,    "--ro-bind", "/",      "/",         "--dev",
                                "/dev",   "--proc",    "/proc",  "--tmpfs",   "/tmp",
                                "--ro-bind", programs, programs, "--tmpfs",   l.HiddenDir};
  for (const std::string& place : writable) args.insert(args.end(), {"--bind", place, place});
  args.insert(args.end(), {"--unshare-net", "--unshare-pid", "--unshare-ipc", "--unshare-uts",
                           "--die-with-parent", "--chdir", l.WorkDir, "--"});
  return args;
}

std::string Parent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

void SetLimit(int resource, long value) {
  if (value <= 0) return;
  const rlimit r{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
  setrlimit(resource, &r);
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

Limits WorkLimits(int maxSessions) {
  Limits l;
  // bubblewrap takes two processes of its own beside the work.
  l.Processes = 4L * maxSessions + 32;
#ifdef PROBLAB_SANITIZED_WORKS
  // A sanitizer's shadow memory reserves terabytes of address space.
  l.MemoryBytes = 0;
#endif
  return l;
}

bool SandboxWorks() {
  if (access(Bwrap, X_OK) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0), dup2(null, 1), dup2(null, 2);
    execl(Bwrap, Bwrap, "--ro-bind", "/", "/", "--dev", "/dev", "--proc", "/proc", "--unshare-net",
          "--unshare-pid", "--unshare-ipc", "--", "/bin/true", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Started StartWork(const Launch& launch) {
  // Everything the child needs is made before the fork.
  std::vector<std::string> args;
  if (launch.Sandbox) {
    args = SandboxArgs(launch, launch.Writable.empty()
                                   ? std::vector<std::string>{Parent(launch.RecordDir)}
                                   : launch.Writable);
    // bubblewrap, in the terminal's foreground group, ignores the hang-up that ends the work,
    // lest it die first and take the work with it before its record is closed; the work gets
    // the signal's default back, and so its own handler.
    args.insert(args.end(), {"/usr/bin/env", "--default-signal=HUP"});
  }
  args.push_back(launch.Launcher);
  args.push_back(launch.Work);
  // The server's own environment stays out: in particular no PROBLAB_CLOCK, so the works seed
  // from the server's clock.
  std::vector<std::string> env = {"PATH=/usr/local/bin:/usr/bin:/bin",
                                  "HOME=" + launch.WorkDir,
                                  "TERM=xterm-256color",
                                  "LANG=C.UTF-8",
                                  "LC_ALL=C.UTF-8",
                                  "PROBLAB_RECORD=" + launch.RecordDir};
  std::vector<char*> argv = Pointers(args), envp = Pointers(env);
  winsize size{launch.Rows, launch.Columns, launch.PixelWidth, launch.PixelHeight};

  Started s;
  s.Pid = forkpty(&s.Master, nullptr, nullptr, &size);
  if (s.Pid < 0) {
    s.Error = std::string("forkpty: ") + std::strerror(errno);
    return s;
  }
  if (s.Pid == 0) {
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    SetLimit(RLIMIT_CPU, launch.Limit.CpuSeconds);
    SetLimit(RLIMIT_AS, launch.Limit.MemoryBytes);
    SetLimit(RLIMIT_NPROC, launch.Limit.Processes);
    SetLimit(RLIMIT_FSIZE, launch.Limit.FileBytes);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    signal(SIGPIPE, SIG_DFL);
    if (launch.Sandbox) signal(SIGHUP, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (chdir(launch.WorkDir.c_str()) != 0) _exit(127);
    execve(argv[0], argv.data(), envp.data());
    const char message[] = "problab serve: cannot start the work\r\n";
    (void)!write(STDOUT_FILENO, message, sizeof message - 1);
    _exit(127);
  }
  fcntl(s.Master, F_SETFL, fcntl(s.Master, F_GETFL) | O_NONBLOCK);
  fcntl(s.Master, F_SETFD, FD_CLOEXEC);
  return s;
}

void SetSize(int master, unsigned short columns, unsigned short rows, unsigned short pixelWidth,
             unsigned short pixelHeight, bool repaint) {
  winsize now{};
  const winsize wanted{rows, columns, pixelWidth, pixelHeight};
  const bool same = ioctl(master, TIOCGWINSZ, &now) == 0 && now.ws_row == rows &&
                    now.ws_col == columns && now.ws_xpixel == pixelWidth &&
                    now.ws_ypixel == pixelHeight;
  if (!same) ioctl(master, TIOCSWINSZ, &wanted);
  if (same && repaint) SignalForeground(master, SIGWINCH);
}

void SignalForeground(int master, int signal) {
  // The master side names the terminal's foreground group (TIOCSIG takes only SIGINT,
  // SIGQUIT and SIGTSTP).
  const pid_t group = tcgetpgrp(master);
  if (group > 0) kill(-group, signal);
}

}  // namespace Serve
