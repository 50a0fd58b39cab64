#include "testsupport/program_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace ProgramRun {

namespace fs = std::filesystem;

namespace {

double Ms(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// Where the child's standard streams come from and go to, opened before the fork so that a
// failure is the caller's to see, not an exit code of the child's.
struct Streams {
  int In = -1, Out = -1, Err = -1;
  ~Streams() {
    for (int fd : {In, Out, Err})
      if (fd >= 0) close(fd);
  }
};

int Open(const fs::path& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("the run cannot open " + path.string());
  return fd;
}

int PipeOf(const std::string& keys) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("the run has no pipe for its keys");
  const bool written =
      keys.empty() || write(ends[1], keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
  close(ends[1]);
  if (!written) {
    close(ends[0]);
    throw std::runtime_error("the keys do not fit into the pipe at once");
  }
  return ends[0];
}

}  // namespace

Result Run(const Spec& spec) {
  // The run's own files stay out of the working directory, which a test may list.
  const ScratchDir files;
  const fs::path keys = files / "keys", out = files / "out", err = files / "err",
                 log = files / "log", pictures = files / "pictures";
  Streams s;
  if (spec.KeysThroughPipe) {
    s.In = PipeOf(spec.Keys);
  } else {
    WriteAll(keys, spec.Keys);
    s.In = Open(keys, O_RDONLY);
  }
  const int written = O_WRONLY | O_CREAT | O_TRUNC;
  s.Out = spec.Collect ? Open(out, written) : Open("/dev/null", O_WRONLY);
  s.Err = spec.Collect ? Open(err, written) : Open("/dev/null", O_WRONLY);
  if (spec.SavePictures) fs::create_directory(pictures);

  std::vector<std::string> env = {"LC_ALL=C.UTF-8", "PROBLAB_CLOCK=" + spec.Clock};
  if (spec.Collect) env.push_back("PROBLAB_SCREEN_LOG=" + log.string());
  if (spec.SavePictures) {
    env.push_back("PROBLAB_GRAPHICS=none");
    env.push_back("PROBLAB_PICTURES=" + pictures.string());
  }
  env.insert(env.end(), spec.Env.begin(), spec.Env.end());
  std::vector<char*> argv;
  for (const std::string& a : spec.Argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("the run cannot fork");
  if (pid == 0) {
    if (dup2(s.In, 0) < 0 || dup2(s.Out, 1) < 0 || dup2(s.Err, 2) < 0) _exit(126);
    for (std::string& e : env) putenv(e.data());
    if (!spec.Dir.empty() && chdir(spec.Dir.c_str()) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0)
    if (errno != EINTR) throw std::runtime_error("the run lost its program");
  const auto end = std::chrono::steady_clock::now();

  Result r;
  r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.Cost.WallMs = std::chrono::duration<double, std::milli>(end - start).count();
  r.Cost.CpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
  r.Cost.PeakKiB = usage.ru_maxrss;
  if (spec.Collect) {
    r.Output = ReadAll(out);
    r.Errors = ReadAll(err);
    r.ScreenLog = ReadAll(log);
  }
  if (spec.SavePictures)
    for ([[maybe_unused]] const auto& file : fs::directory_iterator(pictures)) ++r.Pictures;
  return r;
}

namespace {

Spec InDir(const std::string& binary, const std::vector<std::string>& args,
           const std::filesystem::path& dir, const std::string& keys) {
  Spec spec;
  spec.Argv = {binary};
  spec.Argv.insert(spec.Argv.end(), args.begin(), args.end());
  spec.Keys = keys;
  spec.Dir = dir;
  return spec;
}

}  // namespace

Result RunSavingPictures(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& keys) {
  const ScratchDir dir;
  Spec spec = InDir(binary, args, dir.Path, keys);
  spec.SavePictures = true;
  return Run(spec);
}

Result RunBinary(const std::string& binary, const std::vector<std::string>& args,
                 const ScratchDir& dir, const std::string& keys, const char* clock) {
  Spec spec = InDir(binary, args, dir.Path, keys);
  spec.Clock = clock;
  return Run(spec);
}

Result Run(const std::string& program, const ScratchDir& dir, const std::string& keys,
           const char* clock) {
  return RunBinary(Binary(program), {}, dir, keys, clock);
}

std::string Binary(const std::string& program) {
  return std::string(PROBLAB_BIN_DIR) + "/" + program;
}

std::string Expected(const std::string& folder, const std::string& name) {
  return ReadAll(fs::path(PROBLAB_SOURCE_DIR) / folder / "tests" / "data" / name);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

std::string WithRefusedAnswer(std::string transcript, const std::string& prompt, int nth,
                              const std::string& typed, const std::string& again) {
  std::size_t at = std::string::npos;
  for (int i = 0; i < nth; ++i) {
    at = transcript.find(prompt, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) return "(prompt not in the transcript) " + prompt;
  }
  return transcript.insert(at + prompt.size(), typed + "\n" + again);
}

std::string Koi8Locales(const ScratchDir& dir) {
  const std::string locales = (dir / "locales").string();
  std::filesystem::create_directory(locales);
  const std::string command =
      "localedef -i ru_RU -f KOI8-R " + locales + "/ru_RU.KOI8-R >/dev/null 2>&1";
  return std::system(command.c_str()) == 0 ? locales : std::string();
}

}  // namespace ProgramRun
