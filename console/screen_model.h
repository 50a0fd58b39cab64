// The virtual 80 x 25 screen with DOS console semantics: cells, cursor, output window and the
// current attribute. Pure state and functions, no input or output; the backends render it.
// Coordinates inside the model are 0-based screen positions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace Console::ScreenModel {

// A full-width block of rows [Top, Bottom] moved up by Lines (blank rows enter at the bottom).
// Kept so a renderer can let the terminal scroll instead of redrawing.
struct ScrollHint {
  int Top, Bottom, Lines;
};

struct Screen {
  std::array<Console::Cell, Console::Columns * Console::Rows> Cells{};
  int X = 0, Y = 0;  // the cursor
  int WinLeft = 0, WinTop = 0, WinRight = Console::Columns - 1, WinBottom = Console::Rows - 1;
  uint8_t Attr = 7;
  std::vector<ScrollHint> Scrolls;  // since the renderer last took them
  uint64_t Version = 0;             // grows with every change of cells or cursor

  Console::Cell& At(int x, int y) { return Cells[y * Console::Columns + x]; }
  const Console::Cell& At(int x, int y) const { return Cells[y * Console::Columns + x]; }
};

// What writing one character did, for a backend that mirrors writes as a stream.
enum class WriteEffect { Placed, PlacedAndWrapped, Return, LineFeed, BackSpace, Bell };

void Reset(Screen& s);
void ClrScr(Screen& s);  // the window, in the current attribute; cursor to its top-left
void ClrEol(Screen& s);  // from the cursor to the window's right edge
void GotoXY(Screen& s, int x, int y);  // 1-based, window-relative; ignored outside the window
int WhereX(const Screen& s);
int WhereY(const Screen& s);
void Window(Screen& s, int x1, int y1, int x2, int y2);  // 1-based screen; ignored when invalid
WriteEffect WriteChar(Screen& s, uint8_t c);
void Write(Screen& s, std::string_view cp866);
void LineFeed(Screen& s);  // down one row; at the window's bottom the window scrolls up
void ScrollUp(Screen& s);  // the window's rows up by one, a blank row at its bottom
Console::Cell ReadCell(const Screen& s, int x, int y);  // 1-based screen coordinates
void WriteCell(Screen& s, int x, int y, Console::Cell c);
bool FullScreenWindow(const Screen& s);

}  // namespace Console::ScreenModel
