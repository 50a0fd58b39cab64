// One run of a program with a key stream, on a pipe or a pseudo-terminal, in a scratch
// directory, and the verdict: what went wrong, if anything.
#pragma once

#include <string>

#include "fuzz/streams.h"
#include "runtime/sanitized.h"

namespace Fuzz {

enum class Fault {
  None,
  Sanitizer,
  RuntimeError,
  Hang,
  Signal,
  SlowEnd,
  Terminal,
  ExitCode,
  Replay
};

const char* Name(Fault f);

struct Outcome {
  Fault Kind = Fault::None;
  std::string Detail;  // one line: the report's first line, the signal, the modes that differ
  std::string Errors;  // the program's standard error
  std::string Output;  // the tail of what it wrote to the screen
  double Seconds = 0;
};

// The programs of a sanitizer build (the driver is built as they are) run a few times slower,
// and a time verdict must not fall on that alone.
inline constexpr double SanitizerSlowdown = PROBLAB_SANITIZED ? 3 : 1;

struct Setup {
  std::string BinDir;     // the programs
  std::string Fixture;    // a directory whose files (the variant files) every run starts with
  double TimeLimit = 10 * SanitizerSlowdown;  // seconds for the whole run
  double EndLimit = 1 * SanitizerSlowdown;     // seconds from the end of input (or Ctrl-C,
                                               // SIGTERM) to the exit
  std::string Locales;    // LOCPATH holding ru_RU.KOI8-R; empty when localedef could not make it
};

Outcome Run(const Stream& stream, const Setup& setup);

}  // namespace Fuzz
