/*
 * Reads the student's numbers and writes sample values as one run of text through the console.
 */
#include "lab3/dialogue.h"

#include <string>

#include "console/console.h"
#include "runtime/cp866.h"
#include "runtime/number_format.h"

namespace Dialogue {

void NotebookReminder() {
  Console::WriteLn();
  Console::WriteLn("ЗАНЕСИТЕ  ПОЛУЧЕННЫЕ  ДАННЫЕ  В  СВОЙ  КОНСПЕКТ !"_cp866);
  Console::WriteLn();
}

int16_t ReadInteger() {
  int16_t value = 0;
  while (Console::ReadInteger(value) != 0) {
  }
  return value;
}

Real ReadReal() {
  Real value = 0;
  while (Console::ReadReal(value) != 0) {
  }
  return value;
}

void WriteValues(const Simulation::SampleArray& x, int n) {
  // The whole row is gathered first and written in one call; n below 1 leaves it empty.
  std::string text;
  for (int i = 1; i <= n; ++i) text += FormatFixed(x[i], 8, 3);
  Console::Write(text);
}

}  // namespace Dialogue
