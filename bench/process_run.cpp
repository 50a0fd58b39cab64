/*
 * Runs one program in a forked child with its keys already waiting in a pipe, and turns the
 * kernel's accounting for that child into a Cost. Errors of the bench's own calls end the bench
 * with status 2, while errors inside the child come back as its exit code.
 */
#include "bench/process_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ProcessRun {

namespace {

double Ms(const timeval& t) {
  return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

}  // namespace

Cost Run(const Spec& spec) {
  for (const std::string& name : spec.Fresh) unlink((spec.Dir + "/" + name).c_str());
  int keys[2];
  if (pipe(keys) != 0) std::perror("bench: pipe"), std::exit(2);
  // The keys of a short run fit into the pipe at once, so the program never waits for them.
  if (!spec.Keys.empty() &&
      write(keys[1], spec.Keys.data(), spec.Keys.size()) != static_cast<ssize_t>(spec.Keys.size()))
    std::perror("bench: keys"), std::exit(2);
  // Closed before the fork, so no process holds a write end and the program reads end of file
  // after the last key.
  close(keys[1]);

  std::vector<char*> argv;
  for (const std::string& a : spec.Argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) std::perror("bench: fork"), std::exit(2);
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(keys[0], 0);
    dup2(null, 1);
    dup2(null, 2);
    for (const std::string& e : spec.Env) putenv(const_cast<char*>(e.c_str()));
    if (!spec.Dir.empty() && chdir(spec.Dir.c_str()) != 0) _exit(126);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit leaves alone the stdio buffers copied from the bench,
    // which exit would flush a second time.
    _exit(127);
  }
  close(keys[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) std::perror("bench: wait"), std::exit(2);
  const auto end = std::chrono::steady_clock::now();

  Cost cost;
  cost.WallMs = std::chrono::duration<double, std::milli>(end - start).count();
  cost.CpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
  cost.PeakKiB = usage.ru_maxrss;
  // Death by a signal maps above 128: SIGSEGV, signal 11, gives 139.
  cost.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return cost;
}

double Median(std::vector<double>& values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace ProcessRun
