/*
 * Turns the text of a screen log into Screen records and reads rows, cells and attributes from
 * them; a row the log lacks makes the vector's at() throw.
 */
#include "testsupport/screen_log.h"

#include <sstream>

#include "testsupport/program_run.h"

namespace ProgramRun {

std::vector<Screen> Screens(const std::string& log) {
  std::vector<Screen> screens;
  for (const std::string& line : Lines(log)) {
    if (line.rfind("@screen ", 0) == 0) {
      Screen s;
      std::istringstream(line.substr(8)) >> s.Number >> s.X >> s.Y;
      screens.push_back(s);
    } else if (!screens.empty() && line.size() >= 2 && line.front() == '|') {
      screens.back().Rows.push_back(line.substr(1, line.size() - 2));
    } else if (!screens.empty() && !line.empty() && line.front() == '#') {
      screens.back().Attributes.push_back(line.substr(1));
    }
  }
  return screens;
}

std::string Row(const Screen& s, int row) {
  return s.Rows.at(static_cast<std::size_t>(row - 1));
}

std::string Cells(const Screen& s, int row, int from, int to) {
  const std::string text = Row(s, row);
  std::string out;
  int column = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes (10xxxxxx) don't advance the column, so every byte of a character
    // is kept or dropped together with its lead byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    if (column >= from && column <= to) out += text[i];
  }
  return out;
}

int Attribute(const Screen& s, int column, int row) {
  // Each cell is two hex digits with no separator: column 3 is read from offset 4.
  return std::stoi(s.Attributes.at(static_cast<std::size_t>(row - 1))
                       .substr(static_cast<std::size_t>(2 * (column - 1)), 2),
                   nullptr, 16);
}

}  // namespace ProgramRun
