/*
 * Draws the opening and closing screens from fixed-width lines of shade and text, then holds them
 * until Enter. The text is turned into CP866 before it is measured, so one byte is one screen
 * column and resize can pad by columns.
 */
#include <string>

#include "console/console.h"
#include "labkit/labkit.h"
#include "runtime/cp866.h"
#include "runtime/number_format.h"

namespace LabKit {

namespace {

constexpr char Shade = static_cast<char>(176);

std::string Shades(int count) {
  return std::string(static_cast<std::size_t>(count), Shade);
}

// A line of the title's band: 12 shades, the 49-character middle, then the right edge.
void BandLine(std::string_view middle) {
  // The parts add up to 12 + 49 + 5 + 9 + 1 = 76 columns.
  Console::Write(Shades(12));
  Console::Write(middle);
  Console::Write("     ");
  Console::Write(Shades(9));
  Console::WriteLn(" ");
}

}  // namespace

void ShadeLines(int count) {
  for (int i = 0; i < count; ++i) Console::WriteLn(Shades(75));
}

void TitleScreen(int workNumber) {
  const std::string blank(49, ' ');
  std::string title("          ЛАБОРАТОРНАЯ   РАБОТА   НОМЕР   "_cp866);
  title += FormatInt(workNumber);
  // The text before the number takes 42 columns, so a one-digit number gets 6 blanks of padding.
  title.resize(49, ' ');

  ShadeLines(11);
  BandLine(blank);
  BandLine(title);
  BandLine(blank);
  ShadeLines(5);
  std::string department = Shades(12);
  department += " Кафедра теории вероятностей  ЛКТ"_cp866;
  // Padded to 63 columns, the line ends at 63 + 12 + 1 = 76, level with the band.
  department.resize(63, ' ');
  Console::Write(department);
  Console::WriteLn(Shades(12) + " ");
  ShadeLines(5);
  Console::Write("                Для начала работы нажмите клавишу <ВВОД>"_cp866);
  WaitForEnter();
}

void ClosingScreen(int shadeAbove, std::initializer_list<std::string_view> lines, int shadeBelow) {
  ShadeLines(shadeAbove);
  for (const std::string_view line : lines) Console::WriteLn(line);
  ShadeLines(shadeBelow);
  WaitForEnter();
}

void WaitForEnter() {
  while (Console::ReadKey() != 13) {
  }
}

}  // namespace LabKit
