#include "lab6/dialogue.h"

#include <cmath>

#include "console/console.h"
#include "graphsession/graphsession.h"
#include "lab6/scatter.h"
#include "runtime/number_format.h"
#include "textmenu/read_key_code.h"

namespace Dialogue {

void Lines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) Console::WriteLn(line);
}

void Figure(std::string_view text, Real value) {
  Console::Write(text);
  // A figure that cannot be formed (one point, no spread, a sum past the range of reals) is
  // marked as missing, so that no "NaN" reaches a student's notebook.
  Console::WriteLn(std::isfinite(value) ? FormatFixed(value, 7, 3) : FormatStr("---", 7));
}

void ScatterPlot(const LabKit::Sample& u, const LabKit::Sample& v, int count) {
  GraphKit::InitGraphic();
  Scatter::Draw(u, v, count);
  LabKit::WaitForEnter();
  GraphKit::LeaveGraphic();
}

bool AnswerYes() {
  const uint8_t key = KeyCodes::ReadKeyCode();
  return key != 'n' && key != 'N';
}

}  // namespace Dialogue
