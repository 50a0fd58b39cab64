// Variant data files for the runs of fittext, in the layout vargen writes (CP866, CR LF).
#pragma once

#include <string>

#include "runtime/cp866.h"
#include "testsupport/program_run.h"

namespace FittextFixture {

// Eight points near a line: every family fits them.
inline const std::string Smooth =
    " 1.0E+00  2.100E+00\r\n 2.0E+00  3.900E+00\r\n 3.0E+00  6.200E+00\r\n"
    " 4.0E+00  7.800E+00\r\n 5.0E+00  1.010E+01\r\n 6.0E+00  1.220E+01\r\n"
    " 7.0E+00  1.380E+01\r\n 8.0E+00  1.610E+01\r\n";
// One y is 0: the power and exponential families cannot take its logarithm (code 3).
inline const std::string OneZeroY =
    " 1.0E+00  1.000E+00\r\n 2.0E+00  2.000E+00\r\n 3.0E+00  0.000E+00\r\n"
    " 4.0E+00  4.000E+00\r\n 5.0E+00  5.000E+00\r\n 6.0E+00  7.000E+00\r\n";

// A result file as text to compare: UTF-8 with LF line ends, after checking it uses CR LF.
inline std::string ResultText(const std::string& cp866) {
  std::string text;
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    if (cp866[i] == '\r' && i + 1 < cp866.size() && cp866[i + 1] == '\n') continue;
    if (cp866[i] == '\n' && (i == 0 || cp866[i - 1] != '\r')) text += "<LF without CR>";
    text += cp866[i];
  }
  return Cp866::ToUtf8(text);
}

inline std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

}  // namespace FittextFixture
