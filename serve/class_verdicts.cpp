#include "serve/class_verdicts.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "serve/class_attempts.h"
#include "serve/record_check.h"
#include "serve/work_process.h"

namespace Serve {

namespace asio = boost::asio;

namespace {

// Checks at once: a replay takes a core for a moment, and the works come first.
constexpr int AtOnce = 2;
// A check that has not ended by then is stopped, and the record is told damaged.
constexpr auto CheckTime = std::chrono::minutes(5);
constexpr std::size_t OutputLimit = 64 * 1024;

// 0: not limited.
void SetLimit(int resource, long value) {
  if (value <= 0) return;
  const rlimit r{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
  setrlimit(resource, &r);
}

// The check in a process group of its own (its replay starts a child), reading nothing, with
// its output on the pipe; -1 when it cannot be started.
pid_t Spawn(const CheckCommand& command, int& output) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
  std::vector<std::string> env = {"PATH=/usr/local/bin:/usr/bin:/bin", "LANG=C.UTF-8",
                                  "LC_ALL=C.UTF-8", "TMPDIR=/tmp"};
  env.insert(env.end(), command.Environment.begin(), command.Environment.end());
  // A work's limits (a sanitized build's shadow memory wants no limit of address space), and
  // a shorter time: a replay takes keys as fast as it can.
  const Limits limits = WorkLimits(1);
  std::vector<char*> argv, envp;
  for (const std::string& a : command.Argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    SetLimit(RLIMIT_CPU, 300);
    SetLimit(RLIMIT_AS, limits.MemoryBytes);
    SetLimit(RLIMIT_FSIZE, limits.FileBytes);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(pipeFds[1]);
  if (pid < 0) {
    close(pipeFds[0]);
    return -1;
  }
  output = pipeFds[0];
  return pid;
}

}  // namespace

struct VerdictKeeper::Job {
  Job(asio::io_context& io, std::string dir) : Dir(std::move(dir)), Pipe(io), Timer(io) {}
  std::string Dir;
  pid_t Pid = -1;
  asio::posix::stream_descriptor Pipe;
  asio::steady_timer Timer;
  std::string Output;
  char Buffer[4096];
  bool TimedOut = false;
};

VerdictKeeper::VerdictKeeper(asio::io_context& io, std::string launcher, std::string teacherFiles,
                             std::function<void(const std::string&)> kept)
    : Io(io),
      Launcher(std::move(launcher)),
      TeacherFiles(std::move(teacherFiles)),
      Kept(std::move(kept)) {}

void VerdictKeeper::Check(const std::string& recordDir) {
  if (Known.count(recordDir) != 0 || LoadVerdict(recordDir)) return;
  Known.insert(recordDir);
  Queue.push_back(recordDir);
  StartNext();
}

void VerdictKeeper::StartNext() {
  while (Running < AtOnce && !Queue.empty()) {
    auto job = std::make_shared<Job>(Io, Queue.front());
    Queue.pop_front();
    int output = -1;
    unlink((job->Dir + "/" + ReplayVerdict).c_str());
    job->Pid = Spawn(CheckOf(Launcher, job->Dir, TeacherFiles), output);
    if (job->Pid < 0) {
      std::fprintf(stderr, "problab serve: cannot check %s\n", job->Dir.c_str());
      Known.erase(job->Dir);
      continue;
    }
    ++Running;
    job->Pipe.assign(output);
    job->Timer.expires_after(CheckTime);
    job->Timer.async_wait([job](boost::system::error_code e) {
      if (e) return;
      job->TimedOut = true;
      kill(-job->Pid, SIGKILL);
    });
    Read(job);
  }
}

void VerdictKeeper::Read(const std::shared_ptr<Job>& job) {
  job->Pipe.async_read_some(asio::buffer(job->Buffer),
                            [this, job](boost::system::error_code e, std::size_t n) {
                              if (e) return Done(job);
                              if (job->Output.size() < OutputLimit)
                                job->Output.append(job->Buffer, n);
                              Read(job);
                            });
}

// The pipe is at its end: every process of the check has gone (the server's reaper collects
// them), so its output is whole.
void VerdictKeeper::Done(const std::shared_ptr<Job>& job) {
  job->Timer.cancel();
  boost::system::error_code ignored;
  job->Pipe.close(ignored);
  const std::string verdictFile = job->Dir + "/" + ReplayVerdict;
  Verdict v = ReadCheck(job->Output, ReadWhole(verdictFile));
  unlink(verdictFile.c_str());
  if (job->TimedOut) v = {"refused", "проверка не закончилась за 5 минут", job->Output};
  if (!SaveVerdict(job->Dir, v))
    std::fprintf(stderr, "problab serve: cannot keep the verdict in %s\n", job->Dir.c_str());
  else if (Kept)
    Kept(job->Dir);
  Known.erase(job->Dir);
  --Running;
  StartNext();
}

}  // namespace Serve
