// What an edition of the practicum is made of: the texts and widths in which the editions
// differ and the points where the graphics edition adds its stage files and pictures. The
// steps of the practicum read the running edition; a hook left null adds nothing. Each hook
// gets the program's state.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/real.h"

namespace Practicum {

struct DeviatRec;
struct State;

struct Edition {
  // The first of the five 48-character texts of the title box.
  std::string_view TitleText;
  // Takes the pending I/O code and reports it; true when it was not 0.
  bool (*IOCheck)();
  // The report's last line, before the standard deviation.
  std::string_view SigmaLabel;
  // Width of the deviation in the accuracy rows, and what closes a table row after it.
  int DeviationWidth;
  std::string_view TableRowEnd;
  // Lines after the stage-1 advice, and the lines that end stage 2 (an empty one is a line end).
  std::span<const std::string_view> Stage1AdviceTail;
  std::span<const std::string_view> Stage2Closing;

  // At the end of every variant step, once the family is chosen.
  void (*AfterFamilyChosen)(State& s) = nullptr;
  // For each line of the fitted values in a stage-2 report.
  void (*FittedPoint)(State& s, Real x, Real yFit) = nullptr;
  // For each row of the accuracy table as it is printed.
  void (*TableRow)(State& s, const DeviatRec& row) = nullptr;
  // In stage 2, after a pass has closed its result file.
  void (*AfterPass)(State& s) = nullptr;
  // After the table of stage 1 or 3, or the closing lines of stage 2.
  void (*AfterStage)(State& s, int stage) = nullptr;
};

}  // namespace Practicum
