/*
 * Runs a program to its end and gathers what it wrote, how it ended and what it cost. Run opens
 * the streams on files of its own, starts the child through Start, waits for it and lets Collected
 * read the files back before they are removed. The shorter forms only fill in a Spec and pass it
 * on. The remaining functions prepare what a test compares with or runs under: expected files,
 * lines, counts, altered transcripts and locales.
 */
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

#include "testsupport/process_start.h"

namespace ProgramRun {

namespace fs = std::filesystem;

namespace {

// Seconds and microseconds together: 1 s and 500000 us give 1500 ms.
double Ms(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// Where the child's standard streams come from and go to, opened before the fork so that a
// failure is the caller's to see, not an exit code of the child's.
struct Streams {
  // -1 marks a stream not opened yet, so the destructor closes just what was opened, also when a
  // later open throws.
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

// Returns the read end, which the caller must close. Nothing reads while the keys are written, so
// they have to fit into the pipe's buffer.
int PipeOf(const std::string& keys) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("the run has no pipe for its keys");
  const bool written =
      keys.empty() || write(ends[1], keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
  // The program sees the end of its input only once no write end is left open.
  close(ends[1]);
  if (!written) {
    close(ends[0]);
    throw std::runtime_error("the keys do not fit into the pipe at once");
  }
  return ends[0];
}

// The run's own files, out of the working directory, which a test may list.
struct RunFiles {
  // Dir stands first because members are initialised in the order of declaration and the paths
  // below are built from it.
  const ScratchDir Dir;
  const fs::path Keys = Dir / "keys", Out = Dir / "out", Err = Dir / "err", Log = Dir / "log",
                 Pictures = Dir / "pictures";
};

// Under a file limit only standard error is read: what the program writes beyond it would
// meet the limit too.
bool ReadsAll(const Spec& spec) {
  return spec.Collect && spec.FileLimitKiB == 0;
}

// Fills s one member at a time, so that a failure halfway leaves the earlier descriptors to its
// destructor.
void OpenStreams(const Spec& spec, const RunFiles& files, Streams& s) {
  if (spec.KeysThroughPipe) {
    s.In = PipeOf(spec.Keys);
  } else {
    WriteAll(files.Keys, spec.Keys);
    s.In = Open(files.Keys, O_RDONLY);
  }
  const int written = O_WRONLY | O_CREAT | O_TRUNC;
  s.Out = ReadsAll(spec) ? Open(files.Out, written) : Open("/dev/null", O_WRONLY);
  s.Err = spec.Collect ? Open(files.Err, written) : Open("/dev/null", O_WRONLY);
}

// The caller's environment with the run's settings, then those the Spec of the run names.
std::vector<std::string> Environment(const Spec& spec, const RunFiles& files) {
  std::vector<std::string> env = {"LC_ALL=C.UTF-8", "PROBLAB_CLOCK=" + spec.Clock};
  if (ReadsAll(spec)) env.push_back("PROBLAB_SCREEN_LOG=" + files.Log.string());
  if (spec.SavePictures) {
    env.push_back("PROBLAB_GRAPHICS=none");
    env.push_back("PROBLAB_PICTURES=" + files.Pictures.string());
  }
  // The entries of the Spec come last, and EnvironmentWith lets a later entry replace an earlier
  // one of the same name; a test can thus override even LC_ALL or the clock.
  env.insert(env.end(), spec.Env.begin(), spec.Env.end());
  return EnvironmentWith(env);
}

// What the run left: its exit code, its cost and the files it is read back from.
Result Collected(const Spec& spec, const RunFiles& files, int status, const rusage& usage,
                 double wallMs) {
  Result r;
  // A program ended by signal 9 gives 137, as a shell would report it.
  r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.Cost.WallMs = wallMs;
  r.Cost.CpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
  r.Cost.PeakKiB = usage.ru_maxrss;
  // Standard error is read even under a file limit, when ReadsAll is false and the other two stay
  // empty.
  if (spec.Collect) r.Errors = ReadAll(files.Err);
  if (ReadsAll(spec)) {
    r.Output = ReadAll(files.Out);
    r.ScreenLog = ReadAll(files.Log);
  }
  if (spec.SavePictures)
    for ([[maybe_unused]] const auto& file : fs::directory_iterator(files.Pictures)) ++r.Pictures;
  return r;
}

}  // namespace

Result Run(const Spec& spec) {
  // files is declared before s, so the descriptors are closed before the directory under them is
  // removed.
  const RunFiles files;
  Streams s;
  OpenStreams(spec, files, s);
  // The folder is made before the start, and Collected later lists it, which would throw if it did
  // not exist.
  if (spec.SavePictures) fs::create_directory(files.Pictures);
  Launch launch;
  launch.Argv = spec.Argv;
  launch.Env = Environment(spec, files);
  launch.Dir = spec.Dir;
  launch.In = s.In;
  launch.Out = s.Out;
  launch.Err = s.Err;
  launch.FileLimitKiB = spec.FileLimitKiB;

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = Start(launch);
  if (pid < 0) throw std::runtime_error("the run cannot fork");
  int status = 0;
  rusage usage{};
  // wait4 rather than waitpid, because it also gives the resource usage of this one child. A wait
  // interrupted by a signal is taken up again.
  while (wait4(pid, &status, 0, &usage) < 0)
    if (errno != EINTR) throw std::runtime_error("the run lost its program");
  const auto end = std::chrono::steady_clock::now();
  return Collected(spec, files, status, usage,
                   std::chrono::duration<double, std::milli>(end - start).count());
}

namespace {

// The part shared by the short forms: the binary becomes the first element of Argv, and the rest
// of the Spec keeps its defaults.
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
  // The directory goes when this function returns; the Result holds its own copies of the texts
  // and the picture count.
  const ScratchDir dir;
  Spec spec = InDir(binary, args, dir.Path, keys);
  spec.SavePictures = true;
  return Run(spec);
}

// Here dir belongs to the caller, so the files the program leaves in it can be looked at after the
// run.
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

// A final line end adds no empty line, but one in the middle is kept: "a\n\nb\n" gives "a", "" and
// "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// The search goes on behind each match, so "aa" is counted once in "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

// With prompt "N? ", typed "x" and again "N? ", the transcript "N? 5" becomes "N? x\nN? 5". A
// prompt that occurs fewer than nth times gives a message instead of a transcript, which then
// shows up in the comparison.
std::string WithRefusedAnswer(std::string transcript, const std::string& prompt, int nth,
                              const std::string& typed, const std::string& again) {
  std::size_t at = std::string::npos;
  for (int i = 0; i < nth; ++i) {
    at = transcript.find(prompt, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) return "(prompt not in the transcript) " + prompt;
  }
  return transcript.insert(at + prompt.size(), typed + "\n" + again);
}

std::string MadeLocales(const ScratchDir& dir, const std::vector<LocaleToMake>& locales) {
  const std::filesystem::path folder = dir / "locales";
  std::filesystem::create_directory(folder);
  for (const LocaleToMake& l : locales) {
    const std::string command = "localedef -i ru_RU -f " + l.Codeset + " '" +
                                (folder / l.Name).string() + "' >/dev/null 2>&1";
    // One locale that fails makes the whole result empty, whatever was made before it; the caller
    // need test only for an empty string.
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(folder / l.Name)) return {};
  }
  return folder.string();
}

std::string Koi8Locales(const ScratchDir& dir) { return MadeLocales(dir, {{"ru_RU.KOI8-R", "KOI8-R"}}); }

}  // namespace ProgramRun
