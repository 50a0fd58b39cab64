/*
 * Converts text between UTF-8 and the codeset of the user's locale, lays out tables and prints
 * errors. Under a UTF-8 locale both conversions return a plain copy without calling
 * Cp866::Convert.
 */
#include "class/command_output.h"

#include "runtime/cp866.h"
#include "suite/command_line.h"

namespace Class {

namespace {

bool LocaleIsUtf8() {
  const std::string cs = Cp866::LocaleCodeset();
  return cs == "UTF-8" || cs == "utf-8" || cs == "UTF8" || cs == "utf8";
}

}  // namespace

std::string Utf8ToLocale(std::string_view utf8) {
  if (LocaleIsUtf8()) return std::string(utf8);
  return Cp866::Convert(utf8, "UTF-8", Cp866::LocaleCodeset().c_str());
}

std::string LocaleToUtf8(std::string_view text) {
  if (LocaleIsUtf8()) return std::string(text);
  return Cp866::Convert(text, Cp866::LocaleCodeset().c_str(), "UTF-8");
}

std::string Table::Utf8() const {
  std::vector<std::size_t> widths;
  for (const auto& row : Rows)
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Rows may differ in length, so the list of widths grows when a longer row turns up.
      if (widths.size() <= c) widths.push_back(0);
      widths[c] = std::max(widths[c], Cp866::Utf8Length(row[c]));
    }
  std::string text;
  for (const auto& row : Rows) {
    std::string line = " ";
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += " " + row[c];
      // The last cell gets no padding. A cell of 3 characters in a column 5 wide gets 5 - 3 + 1 =
      // 3 spaces.
      if (c + 1 < row.size()) line.append(widths[c] - Cp866::Utf8Length(row[c]) + 1, ' ');
    }
    text += line + "\n";
  }
  return text;
}

void Complain(std::string_view cp866) {
  Suite::WriteText(stderr, std::string("problab class: ") + std::string(cp866) + "\n");
}

}  // namespace Class
