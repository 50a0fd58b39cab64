/*
 * Draws the text-mode menu and its parts on the console and runs the key loop that picks an item.
 * PopupMenu saves the cells it will cover, draws the help line and the frame, narrows the window,
 * writes the items and hands over to Choose, then undoes these steps. Callers give screen
 * positions, which Moves turns into window positions from its own record of the window. The
 * highlight bar keeps its covered cells in file-level state, so one bar must be taken off before
 * the next is put on.
 */
#include "textmenu/text_menu.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/console.h"
#include "runtime/cp866.h"
#include "textmenu/read_key_code.h"
#include "textmenu/screen_moves.h"

namespace TextMenu {

namespace Moves {

namespace {
// This must match the console's real window, so the window is to be changed through SetWindow; a
// direct Console::Window call would leave MoveTo, ScreenX and ScreenY computing from old edges.
int Left = 1, Top = 1, Right = Console::Columns, Bottom = Console::Rows;
}  // namespace

void SetWindow(int x1, int y1, int x2, int y2) {
  Console::Window(x1, y1, x2, y2);
  Left = x1;
  Top = y1;
  Right = x2;
  Bottom = y2;
}

void WholeScreen() {
  SetWindow(1, 1, Console::Columns, Console::Rows);
}

void MoveTo(int x, int y) {
  if (x < Left || x > Right || y < Top || y > Bottom) return;
  // With the window's corner at (11, 6), screen position (13, 9) becomes (3, 4) in the window.
  Console::GotoXY(x - Left + 1, y - Top + 1);
}

int ScreenX() {
  return Console::WhereX() + Left - 1;
}
int ScreenY() {
  return Console::WhereY() + Top - 1;
}

}  // namespace Moves

namespace {

using Moves::MoveTo;

// Corners top-left, top-right, bottom-left, bottom-right, the horizontal and the vertical, then
// the four tees (not drawn). Style 3, the menus' own, is the single line of the screens'
// separators; the frame's sides are drawn over the separators' ends.
constexpr std::array<std::string_view, 4> FrameStyles = {"╔╗╚╝═║╠╣╦╩"_cp866, "╒╕╘╛═│╞╡╤╧"_cp866,
                                                         "╓╖╙╜─║╟╢╥╨"_cp866, "┌┐└┘─│├┤┬┴"_cp866};

// The one bar that can be shown.
std::array<Console::Cell, Console::Columns> BarCells;
// Number of valid cells in BarCells; the bar's position is not kept, so the caller has to pass it
// again to take the bar off.
int BarLength = 0;

std::string Repeat(char c, int count) {
  return count > 0 ? std::string(static_cast<std::size_t>(count), c) : std::string();
}

// Head and Tail cut at the same place and clamp alike, so together they give s exactly once: a
// negative count leaves all of it to Tail, a count past the end all of it to Head.
std::string_view Head(std::string_view s, int count) {
  return s.substr(0, static_cast<std::size_t>(std::max(0, count)));
}
std::string_view Tail(std::string_view s, int from) {
  return from < static_cast<int>(s.size()) ? s.substr(static_cast<std::size_t>(std::max(0, from)))
                                           : std::string_view();
}

// The rectangle from (x1, y1) to (x2, y2), cell by cell.
struct SavedCells {
  // The default corners describe an empty rectangle, so a Restore before the first Save writes
  // nothing.
  int X1 = 0, Y1 = 0, X2 = -1, Y2 = -1;
  std::array<Console::Cell, Console::Columns * Console::Rows> Cells;

  void Save(int x1, int y1, int x2, int y2) {
    X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    std::size_t i = 0;
    // Row by row, the order Restore relies on; the check on i stops a rectangle larger than the
    // screen from running past the array.
    for (int y = Y1; y <= Y2; ++y)
      for (int x = X1; x <= X2 && i < Cells.size(); ++x) Cells[i++] = Console::ReadCell(x, y);
  }
  void Restore() const {
    std::size_t i = 0;
    for (int y = Y1; y <= Y2; ++y)
      for (int x = X1; x <= X2 && i < Cells.size(); ++x) Console::WriteCell(x, y, Cells[i++]);
  }
};

// Item i (1-based) of the texts joined by "!".
std::string_view Item(std::string_view items, int i) {
  // For item 2 of "Alpha!Beta!Gamma" one pass drops "Alpha!", and the cut at the next "!" leaves
  // "Beta". An i beyond the last text gives an empty view.
  for (int k = 1; k < i; ++k) {
    const std::size_t bang = items.find('!');
    if (bang == std::string_view::npos) return {};
    items.remove_prefix(bang + 1);
  }
  return items.substr(0, items.find('!'));
}

int Choose(const MenuLayout& m, int count) {
  const int x0 = m.FrameX + m.ItemDX, y0 = m.FrameY + m.ItemDY;
  // A Selected outside 1..count falls back to the first item, so sel is a valid index into the
  // item tables from the start.
  int sel = m.Selected >= 1 && m.Selected <= count ? m.Selected : 1;
  const uint16_t shape = Console::GetCursorShape();
  Console::CursorOff();
  int result = 0;
  for (;;) {
    const int barX = x0 + m.ItemX[sel], barY = y0 + m.ItemY[sel];
    HighlightBar(true, barX, barY, m.BarWidth, m.BarAttr);
    uint8_t key = KeyCodes::ReadKeyCode();
    // Hot keys are compared in upper case, so a small letter in HotKeys could not be chosen.
    // Extended codes, from 129 up, are outside the range and pass unchanged.
    if (key >= 'a' && key <= 'z') key = static_cast<uint8_t>(key - 'a' + 'A');
    // The bar comes off before the key is acted on, while barX and barY still name its place;
    // every way out of the loop then leaves the item in its own colours.
    HighlightBar(false, barX, barY, m.BarWidth, m.BarAttr);
    if (key == KeyCodes::Enter) {
      result = sel;
      break;
    }
    if (key == KeyCodes::Esc) break;
    if (key == KeyCodes::Up) {
      if (--sel < 1) sel = count;
    } else if (key == KeyCodes::Down) {
      if (++sel > count) sel = 1;
    } else if (key != KeyCodes::Left && key != KeyCodes::Right) {
      // Left and Right never get here, so their codes 203 and 205 cannot match a hot key with the
      // same byte value.
      const std::size_t p = m.HotKeys.find(static_cast<char>(key));
      if (p != std::string::npos) {
        // The position in HotKeys is the item number less one: "G" in "ABG" is found at 2 and
        // gives 3.
        result = static_cast<int>(p) + 1;
        break;
      }
    }
  }
  Console::SetCursorShape(shape);
  return result;
}

}  // namespace

// The tone's pause is skipped while keys are waiting: a pasted line of rubbish is refused key
// by key, and a pause for each of them would keep the student waiting for minutes.
void Beep() {
  Console::Beep();
  if (!Console::KeyPressed()) Console::Delay(100);
}

void WriteColored(std::string_view s, int count, uint8_t attr, int x, int y) {
  const uint8_t saved = Console::GetTextAttr();
  Console::TextAttr(attr);
  MoveTo(x, y);
  Console::Write(Head(s, count));
  Console::TextAttr(saved);
  Console::Write(Tail(s, count));
}

void WriteHighlighted(std::string_view s, int pos, uint8_t attr, int x, int y) {
  MoveTo(x, y);
  if (pos <= 0 || pos > static_cast<int>(s.size())) {
    Console::Write(s);
    return;
  }
  Console::Write(Head(s, pos - 1));
  const uint8_t saved = Console::GetTextAttr();
  Console::TextAttr(attr);
  Console::Write(s.substr(static_cast<std::size_t>(pos - 1), 1));
  Console::TextAttr(saved);
  Console::Write(Tail(s, pos));
}

void DrawFrame(int x, int y, int w, int h, std::string_view title, uint8_t frameAttr,
               uint8_t titleAttr, int style) {
  Moves::WholeScreen();
  const uint8_t saved = Console::GetTextAttr();
  Console::TextAttr(frameAttr);
  // The mask keeps the index within the four styles; style 4 draws as style 0.
  const std::string_view f = FrameStyles[static_cast<std::size_t>(style & 3)];
  MoveTo(x - 1, y - 1);
  // The styles are held in CP866, one byte for each character, which is what lets a plain index
  // pick out a corner or a line.
  Console::Write(f[0] + Repeat(f[4], w) + f[1]);
  // The loop also covers row y + h, where the bottom line drawn afterwards replaces these two bars
  // with its corners.
  for (int row = y; row <= y + h; ++row) {
    MoveTo(x - 1, row);
    Console::Write(f.substr(5, 1));
    MoveTo(x + w, row);
    Console::Write(f.substr(5, 1));
  }
  MoveTo(x - 1, y + h);
  Console::Write(f[2] + Repeat(f[4], w) + f[3]);
  if (!title.empty()) {
    // The two blanks count as part of the title: with x = 11, w = 30 and "Menu" the text starts at
    // column 10 + 13 = 23 and fills 23 to 28.
    MoveTo(x - 1 + (w - static_cast<int>(title.size())) / 2, y - 1);
    Console::TextAttr(titleAttr);
    Console::Write(" " + std::string(title) + " ");
  }
  Console::TextAttr(saved);
}

void HighlightBar(bool on, int x, int y, int width, uint8_t attr) {
  if (on) {
    BarLength = std::clamp(width, 0, Console::Columns);
    for (int i = 0; i < BarLength; ++i) {
      BarCells[static_cast<std::size_t>(i)] = Console::ReadCell(x + i, y);
      Console::WriteCell(x + i, y, {BarCells[static_cast<std::size_t>(i)].Char, attr});
    }
  } else {
    // The smaller of the two lengths keeps the loop to cells that were saved by the last bar.
    for (int i = 0; i < std::min(BarLength, std::clamp(width, 0, Console::Columns)); ++i)
      Console::WriteCell(x + i, y, BarCells[static_cast<std::size_t>(i)]);
  }
}

void ShowHelpLine(std::string_view text, uint8_t attr) {
  MoveTo(1, Console::Rows);
  Console::ClrEol();
  WriteHighlighted(text, 0, attr, 2, Console::Rows);
}

int PopupMenu(const MenuLayout& m) {
  Console::CursorOn();
  // Read before the window changes, since the screen position is worked out from the current
  // window's corner.
  const int cursorX = Moves::ScreenX(), cursorY = Moves::ScreenY();
  const uint8_t attr = Console::GetTextAttr();
  static SavedCells under, helpRow;
  if (m.SaveUnder) under.Save(m.FrameX - 1, m.FrameY - 1, m.FrameX + m.Width, m.FrameY + m.Height);
  Console::TextAttr(m.TextAttr);
  Moves::WholeScreen();
  // Both saves come before any drawing, or Restore would bring back the menu's own cells.
  helpRow.Save(1, Console::Rows, Console::Columns, Console::Rows);
  if (m.WithHelp) ShowHelpLine(m.HelpText, m.HelpHotAttr);
  if (m.WithFrame)
    DrawFrame(m.FrameX, m.FrameY, m.Width, m.Height, m.Title, m.FrameAttr, m.TitleAttr,
              m.FrameStyle);
  // This has to follow DrawFrame, which resets the window, and the help line, whose row may lie
  // outside the menu. ClrScr then clears the inside and leaves the frame alone.
  Moves::SetWindow(m.FrameX, m.FrameY, m.FrameX + m.Width - 1, m.FrameY + m.Height - 1);
  if (m.ClearWindow) Console::ClrScr();
  const int count = std::min(static_cast<int>(m.HotKeys.size()), MaxItems);
  for (int i = 1; i <= count; ++i)
    WriteHighlighted(Item(m.Items, i), m.HotPos[i], m.HotAttr, m.FrameX + m.ItemDX + m.ItemX[i],
                     m.FrameY + m.ItemDY + m.ItemY[i]);
  // A menu without items returns 0 at once, the same result as Esc.
  const int result = count > 0 ? Choose(m, count) : 0;
  Moves::WholeScreen();
  MoveTo(cursorX, cursorY);
  Console::TextAttr(attr);
  if (m.SaveUnder) under.Restore();
  if (m.WithHelp) helpRow.Restore();
  return result;
}

}  // namespace TextMenu
