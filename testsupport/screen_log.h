// The screen log that a program writes at each wait for a key (PROBLAB_SCREEN_LOG): each entry
// is the 25 text rows (UTF-8, 80 characters) and the 25 attribute rows of the screen.
#pragma once

#include <string>
#include <vector>

namespace ProgramRun {

struct Screen {
  int Number = 0, X = 0, Y = 0;
  std::vector<std::string> Rows, Attributes;
};

std::vector<Screen> Screens(const std::string& log);

// Row row (1-based) of a screen.
std::string Row(const Screen& s, int row);
// Columns from..to (1-based) of a row.
std::string Cells(const Screen& s, int row, int from, int to);
// The attribute of a cell, from the hex row of the log.
int Attribute(const Screen& s, int column, int row);

}  // namespace ProgramRun
