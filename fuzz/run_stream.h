// One run of a program with a key stream, on a pipe or a pseudo-terminal, in a scratch
// directory, and the verdict: what went wrong, if anything.
#pragma once

#include <string>

#include "fuzz/streams.h"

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

struct Setup {
  std::string BinDir;     // the programs
  std::string Fixture;    // a directory whose files (the variant files) every run starts with
  double TimeLimit = 10;  // seconds for the whole run
  double EndLimit = 1;    // seconds from the end of input (or Ctrl-C, SIGTERM) to the exit
  std::string Locales;    // LOCPATH holding ru_RU.KOI8-R; empty when localedef could not make it
};

Outcome Run(const Stream& stream, const Setup& setup);

}  // namespace Fuzz
