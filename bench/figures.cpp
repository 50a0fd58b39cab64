// The performance figures of the suite, each against a reference built and run beside it in the
// same session, so that a noisy machine changes both alike: medians of paired runs, as ratios.
// Prints the table and fails when a figure misses its goal.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/reference/trials.h"
#include "bench/screen_change.h"
#include "bench/terminal_run.h"
#include "lab1/trial_generator.h"
#include "testsupport/program_run.h"

namespace {

using ProgramRun::ScratchDir;

const std::string Bin = PROBLAB_BIN_DIR;
const std::string Source = PROBLAB_SOURCE_DIR;

// The median of a sample (which it sorts).
double Median(std::vector<double>& values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Eight points near a line, as vargen lays out a variant (CP866, CR LF).
constexpr const char* Variant7 =
    " 1.0E+00  2.100E+00\r\n 2.0E+00  3.900E+00\r\n 3.0E+00  6.200E+00\r\n"
    " 4.0E+00  7.800E+00\r\n 5.0E+00  1.010E+01\r\n 6.0E+00  1.220E+01\r\n"
    " 7.0E+00  1.380E+01\r\n 8.0E+00  1.610E+01\r\n";
// Stage 1 of variant 7 with two parameters, stage 2 with one fit written to a file, stage 3
// with one to three parameters, then the confirmed end.
const std::string FittextStages =
    "1\n7\n2\n2\n2\n2\n2\n2\n"
    "2\n4\nres1\n2\nn"
    "3\n1\n1\nn2\nn3\ny"
    "0\ny";
const std::string FittextQuit = "0\ny";
const std::string Up = "\x1b[A", Down = "\x1b[B";
// Both tasks of work 5, from the title to the closing screen.
const std::string Lab5Run = "x" + Up + "\r" + "2" + "2\r" + "z\r\r" + "5634" + "1\r" + "7" +
                            "100\r120\r" + "2\r" + "n" + "80\r" + "0.3\r" + "n" + "n" + "a" + Down +
                            "\r";

// Work 3: variant 1, 21 values, the uniform hypothesis alone, then the end of the input.
const std::string Lab3Pass = "\n1\n21\n\n\n\n\n\n\n2\n\n0\n";
// fitgraph: stage 1 of variant 2 with its bar chart, stage 3 with two passes, stage 2 with two
// passes and the approximation plot, then the confirmed end.
const std::string FitgraphStages =
    "1\n2\n2\n2\n2\n2\n2\n2\n"
    "q3\n1\n1\nn2\ny"
    "2\n1\nr1\n2\ny6\nr2\n4\nn"
    "x0\ny";
// vargen: the files of variant 7, then no other.
const std::string VargenRun = "7\nn";

struct Row {
  std::string Figure, Measured;
  double Value, Goal;
  bool AtMost;  // the goal is an upper bound (else a lower one)
};
std::vector<Row> Table;

void Add(const std::string& figure, double value, double goal, bool atMost, const char* unit) {
  char measured[64];
  std::snprintf(measured, sizeof measured, "%.2f%s", value, unit);
  Table.push_back({figure, measured, value, goal, atMost});
}

// A run, the files of its directory removed before it, and the exit code that shows it went as
// scripted: 0 after a program's closing screen, 1 at the end of its input.
struct Script {
  ProgramRun::Spec Spec;
  std::vector<std::string> Fresh;
  int Exit;
};

// The binary with keys through a pipe that ends after them, its output to /dev/null.
Script Scripted(const std::string& binary, const std::string& keys, int exit, const ScratchDir& dir,
                std::vector<std::string> fresh = {}) {
  ProgramRun::Spec spec;
  spec.Argv = {binary};
  spec.Keys = keys;
  spec.Dir = dir.Path;
  spec.Clock = "10:00:00.00";
  spec.Env = {"PROBLAB_GRAPHICS=none"};
  spec.KeysThroughPipe = true;
  spec.Collect = false;
  return {spec, std::move(fresh), exit};
}

Script Program(const std::string& name, const std::string& keys, int exit, const ScratchDir& dir) {
  // The second stages of fittext and fitgraph ask before they overwrite a result file: every run
  // starts without them.
  return Scripted(Bin + "/" + name, keys, exit, dir, {"res1", "r1", "r2"});
}

ProgramRun::Cost Run(const Script& s) {
  for (const std::string& name : s.Fresh) unlink((s.Spec.Dir / name).c_str());
  const ProgramRun::Result r = ProgramRun::Run(s.Spec);
  if (r.ExitCode != s.Exit) {
    std::fprintf(stderr, "bench: %s ended with %d, not %d: the script went astray\n",
                 s.Spec.Argv[0].c_str(), r.ExitCode, s.Exit);
    std::exit(2);
  }
  return r.Cost;
}

// The median over pairs of a's figure over b's, the two run one after the other.
template <typename Figure>
double PairedRatio(const Script& a, const Script& b, int pairs, Figure f) {
  std::vector<double> ratios;
  for (int i = 0; i < pairs; ++i) {
    const double x = f(Run(a)), y = f(Run(b));
    ratios.push_back(x / y);
  }
  return Median(ratios);
}

void StartUp(const ScratchDir& dir) {
  const Script reference = Scripted(PROBLAB_REFERENCE_PROMPT, "", 1, dir);
  double worst = 0;
  std::string worstName, all;
  for (const char* name :
       {"fittext", "fitgraph", "vargen", "lab1", "lab3", "lab5", "lab6", "lab7"}) {
    const double r = PairedRatio(Program(name, "", 1, dir), reference, 200,
                                 [](const ProgramRun::Cost& c) { return c.WallMs; });
    char part[64];
    std::snprintf(part, sizeof part, " %s %.2f", name, r);
    all += part;
    if (r > worst) worst = r, worstName = name;
  }
  std::printf("start-up against the one-line C program:%s\n", all.c_str());
  Add("start to first prompt / one-line C program (worst: " + worstName + ")", worst, 1.6, true,
      " x");
}

void PeakMemory(const ScratchDir& dir) {
  dir.Write("7", Variant7);
  dir.Write("2", ProgramRun::ReadAll(Source + "/fitgraph/tests/data/variant2"));
  const Script reference = Scripted(PROBLAB_REFERENCE_PROMPT, "", 1, dir);
  const std::string lab1Keys = ProgramRun::ReadAll(Source + "/lab1/tests/data/full_run.keys");
  const std::string lab6Keys = ProgramRun::ReadAll(Source + "/lab6/tests/data/full_run.keys");
  const std::string lab7Keys = ProgramRun::ReadAll(Source + "/lab7/tests/data/full_run.keys");
  struct Named {
    const char* Name;
    Script Run;
  };
  const Named scripts[] = {{"fittext", Program("fittext", FittextStages, 0, dir)},
                           {"fitgraph", Program("fitgraph", FitgraphStages, 0, dir)},
                           {"vargen", Program("vargen", VargenRun, 0, dir)},
                           {"lab1", Program("lab1", lab1Keys, 0, dir)},
                           {"lab3", Program("lab3", Lab3Pass, 1, dir)},
                           {"lab5", Program("lab5", Lab5Run, 0, dir)},
                           {"lab6", Program("lab6", lab6Keys, 0, dir)},
                           {"lab7", Program("lab7", lab7Keys, 0, dir)},
                           {"C reference", reference}};
  double worst = 0;
  std::string worstName, all;
  for (const Named& s : scripts) {
    std::vector<double> peaks;
    for (int i = 0; i < 9; ++i) peaks.push_back(Run(s.Run).PeakKiB / 1024.0);
    const double peak = Median(peaks);
    char part[64];
    std::snprintf(part, sizeof part, " %s %.2f", s.Name, peak);
    all += part;
    if (&s != &scripts[std::size(scripts) - 1] && peak > worst) worst = peak, worstName = s.Name;
  }
  std::printf("peak resident set of a scripted run, MiB:%s\n", all.c_str());
  Add("peak RSS of a short scripted run (worst: " + worstName + ")", worst, 3.0, true, " MiB");
}

void MenuBarMove() {
  ScratchDir dir;
  TerminalRun::Session lab5(Bin + "/lab5", dir.Path.string());
  lab5.Step("", 1);                              // the title
  lab5.Step("\r", 2);                            // the menu of task 1, its first item lit
  const std::string bytes = lab5.Step(Down, 3);  // the bar one item down
  const auto screens = ScreenChange::ParseLog(lab5.Log());
  if (screens.size() < 3) {
    std::fprintf(stderr, "bench: lab5's screen log has %zu screens\n", screens.size());
    std::exit(2);
  }
  const std::size_t least =
      ScreenChange::LeastBytes(screens[1], screens[2], lab5.StepStart(), lab5.CursorVisible());
  std::printf("lab5's menu bar one item down: %zu bytes, the least %zu\n", bytes.size(), least);
  Add("bytes for one move of lab5's menu bar / the least", double(bytes.size()) / double(least),
      1.03, true, " x");
}

void FittextCpu(const ScratchDir& dir) {
  dir.Write("7", Variant7);
  const double r = PairedRatio(Program("fittext", FittextStages, 0, dir),
                               Program("fittext", FittextQuit, 0, dir), 200,
                               [](const ProgramRun::Cost& c) { return c.CpuMs; });
  std::vector<double> cpu;
  for (int i = 0; i < 21; ++i) cpu.push_back(Run(Program("fittext", FittextStages, 0, dir)).CpuMs);
  std::printf("fittext stages 1 to 3: %.2f ms of CPU\n", Median(cpu));
  Add("fittext stages 1 to 3, CPU / start and quit", r, 1.3, true, " x");
}

double Seconds(const std::function<int32_t()>& f, int32_t& result) {
  const auto start = std::chrono::steady_clock::now();
  result = f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TrialRate() {
  constexpr int32_t Trials = 20'000'000, Group = 4312;
  constexpr float P = 0.2f;
  std::vector<double> ratios;
  for (int i = 0; i < 15; ++i) {
    int32_t ours = 0, theirs = 0;
    const double t1 = Seconds(
        [] {
          TrialGenerator::Start(Group);
          return TrialGenerator::CountFailures(Trials, P);
        },
        ours);
    const double t2 =
        Seconds([] { return ReferenceCountFailures(Group * 100 + 12345, Trials, P); }, theirs);
    if (ours != theirs) {
      std::fprintf(stderr, "bench: the C loop counts %d failures, lab1 %d\n", theirs, ours);
      std::exit(2);
    }
    ratios.push_back(t2 / t1);  // trials per second: lab1's over the C loop's
  }
  Add("lab1 trials per second / a plain C loop of its generator", Median(ratios), 0.97, false,
      " x");
}

}  // namespace

// figures [start] [memory] [fittext] [menu] [trials]: the rows named, or all of them.
int main(int argc, char** argv) {
  const std::vector<std::string> wanted(argv + 1, argv + argc);
  auto want = [&wanted](const char* row) {
    return wanted.empty() || std::find(wanted.begin(), wanted.end(), row) != wanted.end();
  };
  {
    ScratchDir dir;
    if (want("start")) StartUp(dir);
    if (want("memory")) PeakMemory(dir);
    if (want("fittext")) FittextCpu(dir);
  }
  if (want("menu")) MenuBarMove();
  if (want("trials")) TrialRate();

  bool met = true;
  std::printf("\n%-72s %10s %10s\n", "figure", "measured", "goal");
  for (const Row& r : Table) {
    const bool ok = r.AtMost ? r.Value <= r.Goal : r.Value >= r.Goal;
    met = met && ok;
    char goal[32];
    std::snprintf(goal, sizeof goal, "%s %.2f", r.AtMost ? "<=" : ">=", r.Goal);
    std::printf("%-72s %10s %10s %s\n", r.Figure.c_str(), r.Measured.c_str(), goal,
                ok ? "" : " MISSED");
  }
  return met ? 0 : 1;
}
