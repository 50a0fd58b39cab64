// Regression cases: a stream that once failed, kept as a small text file with its program,
// channel, settings and bytes (printable ASCII as typed, every other byte as \xNN).
#pragma once

#include <string>

#include "fuzz/run_stream.h"
#include "fuzz/streams.h"

namespace Fuzz {

struct Case {
  Stream Keys;
  std::string Found;  // what it did when it was kept: "<kind>: <detail>"
};

std::string Write(const Case& c);
bool Read(const std::string& text, Case& c, std::string& error);

// A file name that says what the case is: <program>-<channel>-<kind>-<hash>.case
std::string FileName(const Case& c, Fault kind);

}  // namespace Fuzz
