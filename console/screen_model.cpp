#include "console/screen_model.h"

#include <algorithm>

namespace Console::ScreenModel {

namespace {

// Beyond this many separate scroll regions between two renders, a redraw is as cheap.
constexpr std::size_t MaxScrollHints = 32;

void Fill(Screen& s, int x1, int x2, int y, uint8_t attr) {
  // Blanks in the normal attribute, the common case, as one copy.
  static constexpr std::array<Cell, Columns> Blanks{};
  if (attr == Blanks[0].Attr && x1 <= x2)
    std::copy_n(Blanks.begin(), x2 - x1 + 1, &s.At(x1, y));
  else
    for (int x = x1; x <= x2; ++x) s.At(x, y) = Cell{' ', attr};
}

void NoteScroll(Screen& s) {
  if (s.WinLeft != 0 || s.WinRight != Columns - 1) return;
  if (!s.Scrolls.empty()) {
    ScrollHint& last = s.Scrolls.back();
    if (last.Top == s.WinTop && last.Bottom == s.WinBottom) {
      if (last.Lines <= last.Bottom - last.Top) ++last.Lines;
      return;
    }
  }
  if (s.Scrolls.size() < MaxScrollHints) s.Scrolls.push_back({s.WinTop, s.WinBottom, 1});
}

}  // namespace

void Reset(Screen& s) {
  s = Screen{};
}

bool FullScreenWindow(const Screen& s) {
  return s.WinLeft == 0 && s.WinTop == 0 && s.WinRight == Columns - 1 && s.WinBottom == Rows - 1;
}

void ClrScr(Screen& s) {
  for (int y = s.WinTop; y <= s.WinBottom; ++y) Fill(s, s.WinLeft, s.WinRight, y, s.Attr);
  // Scrolls of rows that are now blank would only cost bytes.
  if (FullScreenWindow(s)) s.Scrolls.clear();
  s.X = s.WinLeft;
  s.Y = s.WinTop;
  ++s.Version;
}

void ClrEol(Screen& s) {
  Fill(s, s.X, s.WinRight, s.Y, s.Attr);
  ++s.Version;
}

void GotoXY(Screen& s, int x, int y) {
  const int sx = s.WinLeft + x - 1, sy = s.WinTop + y - 1;
  if (x < 1 || y < 1 || sx > s.WinRight || sy > s.WinBottom) return;
  s.X = sx;
  s.Y = sy;
  ++s.Version;
}

int WhereX(const Screen& s) {
  return s.X - s.WinLeft + 1;
}
int WhereY(const Screen& s) {
  return s.Y - s.WinTop + 1;
}

void Window(Screen& s, int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > Columns || y2 > Rows || x1 > x2 || y1 > y2) return;
  s.WinLeft = x1 - 1;
  s.WinTop = y1 - 1;
  s.WinRight = x2 - 1;
  s.WinBottom = y2 - 1;
  s.X = s.WinLeft;
  s.Y = s.WinTop;
  ++s.Version;
}

void ScrollUp(Screen& s) {
  // The window's rows as one block when it spans the screen's width (the rows of a text scroll
  // are contiguous), else row by row.
  Cell* const cells = s.Cells.data();
  const int width = s.WinRight - s.WinLeft + 1;
  if (width == Columns) {
    std::copy(cells + (s.WinTop + 1) * Columns, cells + (s.WinBottom + 1) * Columns,
              cells + s.WinTop * Columns);
  } else {
    for (int y = s.WinTop; y < s.WinBottom; ++y)
      std::copy_n(cells + (y + 1) * Columns + s.WinLeft, width, cells + y * Columns + s.WinLeft);
  }
  Fill(s, s.WinLeft, s.WinRight, s.WinBottom, s.Attr);
  NoteScroll(s);
  ++s.Version;
}

void LineFeed(Screen& s) {
  if (s.Y < s.WinBottom)
    ++s.Y;
  else
    ScrollUp(s);
  ++s.Version;
}

WriteEffect WriteChar(Screen& s, uint8_t c) {
  ++s.Version;
  switch (c) {
    case 7:
      return WriteEffect::Bell;
    case 8:
      if (s.X > s.WinLeft) --s.X;
      return WriteEffect::BackSpace;
    case 10:
      LineFeed(s);
      return WriteEffect::LineFeed;
    case 13:
      s.X = s.WinLeft;
      return WriteEffect::Return;
    default:
      break;
  }
  s.At(s.X, s.Y) = Cell{c, s.Attr};
  if (s.X < s.WinRight) {
    ++s.X;
    return WriteEffect::Placed;
  }
  // As on DOS, the character in the window's last column moves the cursor to the next line
  // at once, and the window's bottom-right cell scrolls the window.
  s.X = s.WinLeft;
  LineFeed(s);
  return WriteEffect::PlacedAndWrapped;
}

void Write(Screen& s, std::string_view cp866) {
  const uint8_t attr = s.Attr;
  const char* next = cp866.data();
  const char* const end = next + cp866.size();
  while (next != end) {
    // Characters that stay before the window's last column go in as one run: nothing but the
    // cursor moves for them. The others (the last column, the control codes) one by one.
    Cell* const row = &s.At(0, s.Y);
    Cell* cell = row + s.X;
    Cell* const last = row + s.WinRight;
    for (; cell < last && next != end; ++cell, ++next) {
      const auto c = static_cast<uint8_t>(*next);
      if (c == 7 || c == 8 || c == 10 || c == 13) break;
      *cell = Cell{c, attr};
    }
    if (cell != row + s.X) {
      s.X = static_cast<int>(cell - row);
      ++s.Version;
    }
    if (next != end) WriteChar(s, static_cast<uint8_t>(*next++));
  }
}

Cell ReadCell(const Screen& s, int x, int y) {
  if (x < 1 || y < 1 || x > Columns || y > Rows) return Cell{};
  return s.At(x - 1, y - 1);
}

void WriteCell(Screen& s, int x, int y, Cell c) {
  if (x < 1 || y < 1 || x > Columns || y > Rows) return;
  s.At(x - 1, y - 1) = c;
  ++s.Version;
}

}  // namespace Console::ScreenModel
