// The random-input test: runs seeded key streams through every program on a pipe and on a
// pseudo-terminal and counts what went wrong; or replays kept regression cases.
//
//   problab_fuzz [--seed S] [--count N] [--programs a,b] [--channels pipe,pty] [--jobs J]
//                [--time-limit S] [--end-limit S] [--known PROGRAM:KIND[:TEXT]]...
//                [--known-file FILE] [--save DIR] [--minimise-budget RUNS] [--bin DIR]
//   problab_fuzz --replay FILE [--known-file FILE]
// A failure that matches a known pattern is counted apart and does not fail the run.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "fuzz/cases.h"
#include "fuzz/minimise.h"
#include "fuzz/rng.h"
#include "fuzz/run_stream.h"
#include "fuzz/streams.h"
#include "runtime/sanitized.h"
#include "testsupport/program_run.h"

namespace fs = std::filesystem;
using namespace Fuzz;

namespace {

struct Options {
  uint64_t Seed = 1;
  int Count = 20;
  std::vector<std::string> Programs = Fuzz::Programs();
  std::vector<Channel> Channels = {Channel::Pipe, Channel::Pty};
  int Jobs = 2;
  std::vector<std::string> Known;
  std::string Save;
  int MinimiseBudget = 40;
  std::string Replay;
  Setup Run;
};

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::istringstream in(s);
  for (std::string p; std::getline(in, p, sep);)
    if (!p.empty()) parts.push_back(p);
  return parts;
}

[[noreturn]] void Usage(const std::string& why) {
  std::fprintf(stderr, "problab_fuzz: %s\n", why.c_str());
  std::exit(2);
}

std::vector<std::string> ReadKnown(const std::string& file);

Options Parse(int argc, char** argv) {
  Options o;
  o.Run.BinDir = PROBLAB_BIN_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--seed")
      o.Seed = std::stoull(value(), nullptr, 0);
    else if (a == "--count")
      o.Count = std::stoi(value());
    else if (a == "--programs")
      o.Programs = Split(value(), ',');
    else if (a == "--channels") {
      o.Channels.clear();
      for (const std::string& c : Split(value(), ','))
        if (c == "pipe")
          o.Channels.push_back(Channel::Pipe);
        else if (c == "pty")
          o.Channels.push_back(Channel::Pty);
        else
          Usage("no channel " + c);
    } else if (a == "--jobs")
      o.Jobs = std::max(1, std::stoi(value()));
    else if (a == "--time-limit")
      o.Run.TimeLimit = std::stod(value());
    else if (a == "--end-limit")
      o.Run.EndLimit = std::stod(value());
    else if (a == "--known")
      o.Known.push_back(value());
    else if (a == "--known-file")
      for (const std::string& k : ReadKnown(value())) o.Known.push_back(k);
    else if (a == "--save")
      o.Save = value();
    else if (a == "--minimise-budget")
      o.MinimiseBudget = std::stoi(value());
    else if (a == "--bin")
      o.Run.BinDir = value();
    else if (a == "--replay")
      o.Replay = value();
    else
      Usage("unknown option " + a);
  }
  for (const std::string& p : o.Programs)
    if (std::find(Fuzz::Programs().begin(), Fuzz::Programs().end(), p) == Fuzz::Programs().end())
      Usage("no program " + p);
  return o;
}

// What makes two failures the same one: the kind and the report without addresses and numbers
// that change from run to run.
std::string Signature(const std::string& program, const Outcome& r) {
  std::string d = r.Detail;
  if (r.Kind == Fault::Sanitizer) {
    const auto error = d.find("ERROR: ");
    if (error != std::string::npos) d = d.substr(error + 7);
    for (const char* cut : {" on address", " at pc", " (pc", " |"}) {
      const auto at = d.find(cut);
      if (at != std::string::npos) d = d.substr(0, at);
    }
  } else if (r.Kind == Fault::Hang || r.Kind == Fault::SlowEnd || r.Kind == Fault::Terminal) {
    d.clear();
  }
  return program + " " + Name(r.Kind) + " " + d;
}

// PROGRAM:KIND[:TEXT], PROGRAM may be *; TEXT is looked for in the detail and the report.
bool Matches(const std::string& pattern, const std::string& program, const std::string& kind,
             const std::string& detail, const std::string& errors = "") {
  const auto parts = Split(pattern, ':');
  if (parts.size() < 2) return false;
  if (parts[0] != "*" && parts[0] != program) return false;
  if (parts[1] != kind) return false;
  if (parts.size() < 3) return true;
  const std::string text = pattern.substr(parts[0].size() + parts[1].size() + 2);
  return detail.find(text) != std::string::npos || errors.find(text) != std::string::npos;
}

bool Matches(const std::string& pattern, const std::string& program, const Outcome& r) {
  return Matches(pattern, program, Name(r.Kind), r.Detail, r.Errors);
}

// Lines PROGRAM:KIND[:TEXT]; # starts a comment.
std::vector<std::string> ReadKnown(const std::string& file) {
  std::ifstream in(file);
  if (!in) Usage("cannot read " + file);
  std::vector<std::string> known;
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
      line.pop_back();
    if (!line.empty()) known.push_back(line);
  }
  return known;
}

constexpr bool Sanitized = PROBLAB_SANITIZED;

// Variant files 1..10 made by vargen in dir, as a student's directory holds them.
void MakeFixture(const Setup& setup, const fs::path& dir) {
  for (int v = 1; v <= 10; ++v) {
    const ProgramRun::ScratchDir work;
    ProgramRun::Spec vargen;
    vargen.Argv = {setup.BinDir + "/vargen"};
    vargen.Keys = std::to_string(v) + "\nn";
    vargen.Dir = work.Path;
    vargen.Collect = false;
    if (ProgramRun::Run(vargen).ExitCode != 0)
      Usage("vargen failed to make variant " + std::to_string(v));
    for (const auto& f : fs::directory_iterator(work.Path))
      fs::copy(f.path(), dir / f.path().filename(), fs::copy_options::overwrite_existing);
  }
}

int ReplayCase(const Options& o) {
  std::ifstream in(o.Replay, std::ios::binary);
  if (!in) Usage("cannot read " + o.Replay);
  std::ostringstream text;
  text << in.rdbuf();
  Case c;
  std::string error;
  if (!Read(text.str(), c, error)) Usage(o.Replay + ": " + error);
  Outcome r = Run(c.Keys, o.Run);
  // As in a random run, a time verdict on a loaded machine stands only when a second run gives
  // it too.
  if (r.Kind == Fault::Hang || r.Kind == Fault::SlowEnd) {
    const Outcome again = Run(c.Keys, o.Run);
    if (again.Kind != r.Kind) {
      std::printf("%s: %s: %s on a first run, then %s\n", fs::path(o.Replay).filename().c_str(),
                  Name(r.Kind), r.Detail.c_str(), Name(again.Kind));
      r = again;
    }
  }
  std::printf("%s: %s%s%s (%.2f s)\n", fs::path(o.Replay).filename().c_str(), Name(r.Kind),
              r.Detail.empty() ? "" : ": ", r.Detail.c_str(), r.Seconds);
  const std::string& program = c.Keys.Program;
  if (r.Kind != Fault::None) {
    for (const std::string& pattern : o.Known)
      if (Matches(pattern, program, r)) {
        std::printf("a known fault (%s), left for the work that mends it\n", pattern.c_str());
        return 0;
      }
    std::printf("--- standard error:\n%s\n--- screen (tail):\n%s\n",
                r.Errors.substr(0, 4000).c_str(), r.Output.c_str());
    return 1;
  }
  // A case kept for a known fault must go on showing it until the fault's pattern is removed
  // from the list; a report that only a sanitizer gives shows in a sanitized build alone.
  const auto colon = c.Found.find(": ");
  const std::string kind = c.Found.substr(0, colon);
  const std::string detail = colon == std::string::npos ? "" : c.Found.substr(colon + 2);
  for (const std::string& pattern : o.Known)
    if (Matches(pattern, program, kind, detail) && (kind != Name(Fault::Sanitizer) || Sanitized)) {
      std::printf("the known fault %s no longer shows: remove it from the list of known faults\n",
                  pattern.c_str());
      return 1;
    }
  return 0;
}

struct Tally {
  int Streams = 0, Pipe = 0, Pty = 0;
  std::map<std::string, int> Failures, Known, Flaky;
};

// The fixture's folders, made before the first run and removed after the last.
struct Fixture {
  explicit Fixture(Setup& run) {
    MakeFixture(run, Files.Path);
    run.Fixture = Files.Path.string();
    run.Locales = ProgramRun::Koi8Locales(Locales);
    if (run.Locales.empty())
      std::fprintf(
          stderr, "problab_fuzz: localedef cannot make ru_RU.KOI8-R: its streams run in C.UTF-8\n");
  }
  const ProgramRun::ScratchDir Files, Locales;
};

// One stream to run: its program, channel and number.
struct Work {
  std::string Program;
  Channel Via;
  int Index;
};

// Count streams for every program, the channels taken in turn.
std::vector<Work> Plan(const Options& o) {
  std::vector<Work> work;
  for (int i = 0; i < o.Count; ++i)
    for (const std::string& p : o.Programs)
      work.push_back({p, o.Channels[static_cast<std::size_t>(i) % o.Channels.size()], i});
  return work;
}

// What the workers share: the tallies by program, the signatures already kept and the
// failures that are not known, under one lock (the lines printed too).
struct Results {
  std::mutex Lock;
  std::map<std::string, Tally> ByProgram;
  std::set<std::string> Saved;
  int Unknown = 0;
};

bool IsKnown(const Options& o, const std::string& program, const Outcome& r) {
  for (const std::string& pattern : o.Known)
    if (Matches(pattern, program, r)) return true;
  return false;
}

// A verdict of time (a hang, a slow end) on a loaded machine is taken only when a second run
// gives it too; one that does not is counted apart.
Outcome RunConfirmed(const Work& w, const Stream& s, const Options& o, Results& results) {
  Outcome r = Run(s, o.Run);
  if ((r.Kind != Fault::Hang && r.Kind != Fault::SlowEnd) || IsKnown(o, w.Program, r)) return r;
  const Outcome again = Run(s, o.Run);
  if (again.Kind == r.Kind) return r;
  std::lock_guard<std::mutex> g(results.Lock);
  ++results.ByProgram[w.Program].Flaky[Name(r.Kind)];
  std::printf("FLAKY %s %s stream %d (seed %llu): %s: %s, then %s on a second run\n",
              w.Program.c_str(), Name(w.Via), w.Index, static_cast<unsigned long long>(o.Seed),
              Name(r.Kind), r.Detail.c_str(), Name(again.Kind));
  std::fflush(stdout);
  return again;
}

// Counts the outcome and prints a failure; true when it is the first of its signature.
bool Count(const Work& w, const Outcome& r, const std::string& signature, const Options& o,
           Results& results) {
  const bool known = r.Kind != Fault::None && IsKnown(o, w.Program, r);
  std::lock_guard<std::mutex> g(results.Lock);
  Tally& t = results.ByProgram[w.Program];
  ++t.Streams;
  ++(w.Via == Channel::Pipe ? t.Pipe : t.Pty);
  if (r.Kind == Fault::None) return false;
  ++(known ? t.Known : t.Failures)[Name(r.Kind)];
  if (!known) ++results.Unknown;
  const bool first = results.Saved.insert(signature).second;
  std::printf("%s %s %s stream %d (seed %llu): %s: %s\n", known ? "KNOWN" : "FAIL",
              w.Program.c_str(), Name(w.Via), w.Index, static_cast<unsigned long long>(o.Seed),
              Name(r.Kind), r.Detail.c_str());
  std::fflush(stdout);
  return first;
}

// The stream cut down to what still gives the same failure, kept as a regression case.
void Keep(const Work& w, const Stream& s, const Outcome& r, const std::string& signature,
          const Options& o, Results& results) {
  const Stream small = Minimise(
      s, [&](const Stream& t) { return Signature(w.Program, Run(t, o.Run)) == signature; },
      o.MinimiseBudget);
  const Case c{small, std::string(Name(r.Kind)) + ": " + r.Detail};
  fs::create_directories(o.Save);
  const fs::path file = fs::path(o.Save) / FileName(c, r.Kind);
  std::ofstream(file, std::ios::binary) << Write(c);
  std::lock_guard<std::mutex> g(results.Lock);
  std::printf("  kept as %s (%zu of %zu chunks)\n", file.c_str(), small.Chunks.size(),
              s.Chunks.size());
}

void RunOne(const Work& w, const Options& o, Results& results) {
  const uint64_t seed =
      StreamSeed(o.Seed, w.Program, static_cast<int>(w.Via), static_cast<uint64_t>(w.Index));
  const Stream s = Generate(w.Program, w.Via, seed);
  const Outcome r = RunConfirmed(w, s, o, results);
  const std::string signature = Signature(w.Program, r);
  if (Count(w, r, signature, o, results) && !o.Save.empty()) Keep(w, s, r, signature, o, results);
}

// " KIND N" for each kind, with the note after each count; the counts are added to total.
void AddKinds(const std::map<std::string, int>& counts, const char* note, std::string& kinds,
              std::map<std::string, int>& total) {
  for (const auto& [kind, n] : counts) {
    kinds += " " + kind + " " + std::to_string(n) + note;
    total[kind] += n;
  }
}

// A line a program, then the line of the whole run; the exit code: 0 when every failure is
// known.
int Summary(const Options& o, const Results& results) {
  int streams = 0;
  std::map<std::string, int> byKind, knownByKind, flakyByKind;
  for (const auto& [program, t] : results.ByProgram) {
    streams += t.Streams;
    std::string kinds;
    AddKinds(t.Failures, "", kinds, byKind);
    AddKinds(t.Known, " (known)", kinds, knownByKind);
    AddKinds(t.Flaky, " (once, not again)", kinds, flakyByKind);
    std::printf("%-8s %5d streams (%d pipe, %d pty)%s%s\n", program.c_str(), t.Streams, t.Pipe,
                t.Pty, kinds.empty() ? ", no failure" : ", failures:", kinds.c_str());
  }
  std::string kinds;
  std::map<std::string, int> unused;
  AddKinds(byKind, "", kinds, unused);
  AddKinds(knownByKind, " (known)", kinds, unused);
  AddKinds(flakyByKind, " (once, not again)", kinds, unused);
  std::printf("fuzz: seed %llu, %d streams, %d failures%s%s\n",
              static_cast<unsigned long long>(o.Seed), streams, results.Unknown,
              kinds.empty() ? "" : " by kind:", kinds.c_str());
  return results.Unknown == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);
  Options o = Parse(argc, argv);
  const Fixture fixture(o.Run);
  if (!o.Replay.empty()) return ReplayCase(o);

  const std::vector<Work> work = Plan(o);
  std::atomic<std::size_t> next{0};
  Results results;
  auto worker = [&] {
    for (std::size_t k; (k = next++) < work.size();) RunOne(work[k], o, results);
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < o.Jobs; ++j) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();
  return Summary(o, results);
}
