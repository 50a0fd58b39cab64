/*
 * Starts a child process with the streams, directory, terminal and limits of a Launch, and
 * prepares what such a start needs: an environment list and a pseudo terminal. Start builds the
 * argument arrays and forks; the child then goes through Become, which ends in execve or in an
 * exit code.
 */
#include "testsupport/process_start.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

extern char** environ;

namespace ProgramRun {

namespace {

// The child's side, between fork and exec: async-signal-safe calls only.
[[noreturn]] void Become(const Launch& l, char* const* argv, char* const* envp) {
  // Only a session leader can take a controlling terminal, so setsid comes first. It also makes a
  // new process group, which is why OwnGroup matters only without a terminal.
  if (l.Terminal >= 0) {
    setsid();
    ioctl(l.Terminal, TIOCSCTTY, 0);
  } else if (l.OwnGroup) {
    setpgid(0, 0);
  }
  // A blocked or ignored signal stays so across exec, so both are undone here.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGXFSZ})
    signal(sig, SIG_DFL);
  // This follows the loop above, which would otherwise set SIGXFSZ back to its default. A limit of
  // 4 KiB becomes 4096 bytes.
  if (l.FileLimitKiB > 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlim_t bytes = static_cast<rlim_t>(l.FileLimitKiB) * 1024;
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
  }
  if (!l.Dir.empty() && chdir(l.Dir.c_str()) != 0) _exit(126);
  // The copies made by dup2 stay open across exec even when their sources are marked
  // close-on-exec. The sources may be closed only afterwards.
  if (dup2(l.In, 0) < 0 || dup2(l.Out, 1) < 0 || dup2(l.Err, 2) < 0) _exit(126);
  for (int fd = 3; fd < 1024; ++fd) close(fd);
  execve(argv[0], argv, envp);
  // 127 means the program could not be executed, 126 that the preparation failed.
  _exit(127);
}

// The pointers borrow from strings, which must outlive them; the closing nullptr is the end mark
// execve looks for.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (const std::string& s : strings) p.push_back(const_cast<char*>(s.c_str()));
  p.push_back(nullptr);
  return p;
}

}  // namespace

pid_t Start(const Launch& launch) {
  const std::vector<char*> argv = Pointers(launch.Argv), envp = Pointers(launch.Env);
  const pid_t pid = fork();
  if (pid == 0) Become(launch, argv.data(), envp.data());
  return pid;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& set) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  for (const std::string& entry : set) {
    // The name keeps its '=', so setting TERM=x removes TERM=y but leaves TERMINFO=z alone.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
    env.push_back(entry);
  }
  return env;
}

bool OpenPseudoTerminal(int rows, int cols, int& master, int& slave) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  // 24 rows of 80 columns are reported as 640 x 384 pixels.
  size.ws_xpixel = static_cast<unsigned short>(8 * cols);
  size.ws_ypixel = static_cast<unsigned short>(16 * rows);
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return false;
  fcntl(master, F_SETFD, FD_CLOEXEC);
  fcntl(slave, F_SETFD, FD_CLOEXEC);
  return true;
}

}  // namespace ProgramRun
