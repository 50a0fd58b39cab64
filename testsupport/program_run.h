// Runs of the suite's programs as the tests, the random-input test and the figures start them:
// keys on standard input, a fixed clock, a UTF-8 locale, and standard output (the stream
// backend's transcript), standard error and the screen log collected after the program has ended,
// with what the run cost.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/scratch_dir.h"

namespace ProgramRun {

inline constexpr const char* DefaultClock = "10:20:30.40";

struct Spec {
  std::vector<std::string> Argv;  // the binary, then its arguments
  std::string Keys;
  std::filesystem::path Dir;  // the working directory; empty keeps the caller's
  std::string Clock = DefaultClock;
  std::vector<std::string> Env;  // NAME=VALUE, set after the run's own
  // A file ends exactly after its keys; a pipe written whole before the start (the keys of a short
  // run fit into it at once) is what a script's pipe gives a program.
  bool KeysThroughPipe = false;
  // Standard output, standard error and the screen log read back; else /dev/null and no log.
  bool Collect = true;
  // Pictures shown nowhere and saved, to be counted.
  bool SavePictures = false;
  // The largest file the program may write, in KiB (0: no limit); a longer write fails. Only
  // standard error is read then: standard output goes to /dev/null, which the limit does not
  // touch, and there is no screen log.
  long FileLimitKiB = 0;
};

struct Cost {
  double WallMs = 0;  // from the start to the end of the wait
  double CpuMs = 0;   // the program's user and system time
  long PeakKiB = 0;   // its largest resident set
};

struct Result {
  int ExitCode = -1;  // the exit status, or 128 + the signal that ended the program
  std::string Output, Errors, ScreenLog;
  int Pictures = 0;
  ProgramRun::Cost Cost;
};

// Started by Start (process_start.h) with the caller's environment and the run's settings.
Result Run(const Spec& spec);

// The binary with its arguments in dir, keys on standard input.
Result RunBinary(const std::string& binary, const std::vector<std::string>& args,
                 const ScratchDir& dir, const std::string& keys, const char* clock = DefaultClock);

// The binary with its arguments in a scratch directory of its own, its pictures saved and
// counted.
Result RunSavingPictures(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& keys);

// bin/<program> without arguments.
Result Run(const std::string& program, const ScratchDir& dir, const std::string& keys,
           const char* clock = DefaultClock);

// The path of bin/<program> in the build tree.
std::string Binary(const std::string& program);

// A file of <folder>/tests/data of the source tree.
std::string Expected(const std::string& folder, const std::string& name);

std::vector<std::string> Lines(const std::string& text);
// How often what stands in text, the occurrences not overlapping.
std::size_t Count(const std::string& text, const std::string& what);

// Slips of the finger that no typed-number read takes: a letter, a decimal comma, a number
// beyond the range of reals, a letter for a digit, a Cyrillic letter. IntegerSlips adds what
// only an integer read refuses: one beyond 16 bits and a fraction.
inline const std::vector<std::string> Slips = {"x", "0,5", "1e39", "5O", "щ"};
inline const std::vector<std::string> IntegerSlips = {"x", "0,5",   "1e39", "5O",
                                                      "щ", "99999", "2.5"};

// The transcript of a run in which typed was refused right after the nth (1-based) occurrence
// of prompt in transcript: its echo on a line of its own, then again (what the work writes to
// ask again), then the rest as it was.
std::string WithRefusedAnswer(std::string transcript, const std::string& prompt, int nth,
                              const std::string& typed, const std::string& again);

// Locales made with localedef from the Russian sources in dir/locales, for LOCPATH, so that no
// test depends on the locales the machine has generated: each under its name in its codeset
// ({"ru_RU.UTF-8", "UTF-8"}; a name may lie about it). The LOCPATH folder, or empty when
// localedef cannot make one of them.
struct LocaleToMake {
  std::string Name, Codeset;
};
std::string MadeLocales(const ScratchDir& dir, const std::vector<LocaleToMake>& locales);
// The Russian KOI8-R locale alone.
std::string Koi8Locales(const ScratchDir& dir);

}  // namespace ProgramRun
