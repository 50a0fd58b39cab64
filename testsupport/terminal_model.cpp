/*
 * Applies decoded characters and control sequences to a grid of cells, the cursor and the pen. Put
 * and LineFeed handle text, while Csi takes a finished sequence and hands on to Erase, Sgr or
 * PrivateMode. A coordinate of -1 means unknown, so it has to be tested before it is used as an
 * index into Grid. Faults are collected only on the strict wire, and most of them don't stop the
 * sequence from being applied. Grid is always the screen shown; the other one waits in OtherGrid.
 */
#include "testsupport/terminal_model.h"

#include <algorithm>

namespace {

constexpr Console::Cell Blank{' ', 7};

// Whether the parameters are the one number n.
bool Just(const std::vector<int>& p, int n) {
  return p.size() == 1 && p[0] == n;
}

}  // namespace

TerminalModel::TerminalModel(int rows, int cols, Start start, Wire wire)
    : Rows(rows),
      Cols(cols),
      Strict(wire == Wire::Renderer),
      Grid(static_cast<std::size_t>(rows * cols), Console::Cell{}) {
  if (start == Start::Unknown) X = Y = Attr = -1;
}

std::vector<std::string> TerminalModel::TakeFaults() {
  std::vector<std::string> out;
  out.swap(Faults);
  return out;
}

void TerminalModel::Fault(std::string_view what, std::string_view detail) {
  if (Strict) Faults.push_back(std::string(what).append(detail));
}

void TerminalModel::Put(uint8_t c) {
  SentText = true;
  // A character in the last column leaves the cursor there and only marks the wrap. With 80
  // columns the 80th character keeps X at 79, and the 81st first moves to column 0 of the next
  // row.
  if (PendingWrap) {
    X = 0;
    LineFeed();
  }
  if (X < 0) return;  // somewhere unknown: the cursor stays unknown
  // After a lone CR the column is known but the row is not: nothing is stored, yet X still
  // advances.
  if (Y >= 0)
    Grid[static_cast<std::size_t>(Y * Cols + X)] =
        Console::Cell{c, static_cast<uint8_t>(Attr < 0 ? 7 : Attr)};
  if (X == Cols - 1)
    PendingWrap = true;
  else
    ++X;
}

void TerminalModel::LineFeed() {
  PendingWrap = false;
  SentText = true;
  if (Y < 0) return;
  // Only the region's bottom row scrolls. A cursor elsewhere, even below the region, just moves
  // down and stops at the last row.
  if (Y != RegionBottom()) {
    if (Y < Rows - 1) ++Y;
    return;
  }
  // Lines leaving a partial region or the alternate screen are not counted.
  if (Top == 0 && RegionBottom() == Rows - 1 && !AlternateScreen) ++Scrolled;
  const auto row = [this](int y) { return Grid.begin() + static_cast<std::ptrdiff_t>(y * Cols); };
  // The rows overlap, but a forward copy works because the target starts before the source.
  std::copy(row(Top + 1), row(RegionBottom() + 1), row(Top));
  std::fill(row(RegionBottom()), row(RegionBottom() + 1), Blank);
}

// Erased cells take the current attribute, or 7 while it is unknown, whereas a row scrolled in
// gets Blank.
void TerminalModel::Erase(int from, int to) {
  const Console::Cell blank{' ', static_cast<uint8_t>(Attr < 0 ? 7 : Attr)};
  std::fill(Grid.begin() + from, Grid.begin() + to, blank);
}

// The pen an SGR parameter list leaves, and the DOS attribute of it (the inverse of the
// renderer's mapping).
void TerminalModel::Sgr(const std::vector<int>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int v = p[i];
    const bool renderers = v == 0 || v == 1 || v == 5 || v == 7 || (v >= 30 && v <= 37) ||
                           (v >= 90 && v <= 97) || (v >= 40 && v <= 47);
    if (!renderers) Fault("SGR ", std::to_string(v));
    if (v == 0) {
      Colours = Pen{};
    } else if (v >= 1 && v <= 9) {
      Colours.Renditions |= 1u << v;
    } else if (v == 22) {
      // SGR 22 ends both bold and faint, so two bits go at once.
      Colours.Renditions &= ~((1u << 1) | (1u << 2));
    } else if (v >= 23 && v <= 29) {
      // The code that ends a rendition is 20 above the one that starts it: 27 clears bit 7,
      // inverse.
      Colours.Renditions &= ~(1u << (v - 20));
    } else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) {
      Colours.Foreground = v;
    } else if (v == 39) {
      Colours.Foreground = -1;
    } else if ((v >= 40 && v <= 47) || (v >= 100 && v <= 107)) {
      Colours.Background = v;
    } else if (v == 49) {
      Colours.Background = -1;
    } else if (v == 38 || v == 48) {
      // 38;5;N and 38;2;R;G;B: the colour's own numbers are not parameters.
      (v == 38 ? Colours.Foreground : Colours.Background) = 256 + v;
      // Skips the colour's own numbers. In 38;5;1 the index moves from 38 to the 1 and the loop
      // steps past it, so that 1 is not read as bold.
      if (i + 1 < p.size()) i += p[i + 1] == 5 ? 2 : p[i + 1] == 2 ? 4 : 1;
    }
  }
  // SGR numbers red 1 and blue 4, DOS the other way round. For 1;33;44 the foreground is 6, bold
  // makes it 14, the background is 1, and the attribute is 0x1E.
  static const int Dos[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int f = Colours.Foreground, b = Colours.Background;
  int fg = f >= 30 && f <= 37 ? Dos[f - 30] : f >= 90 && f <= 97 ? Dos[f - 90] + 8 : 7;
  int bg = b >= 40 && b <= 47 ? Dos[b - 40] : b >= 100 && b <= 107 ? Dos[b - 100] : 0;
  if (Colours.Renditions & (1u << 1)) fg |= 8;
  // Inverse comes after bold and replaces both colours, whatever they were, with black on 7.
  if (Colours.Renditions & (1u << 7)) fg = 0, bg = 7;
  const int attr = fg | bg << 4 | (Colours.Renditions & (1u << 5) ? 128 : 0);
  // The attribute is compared only once an SGR has been seen, since the starting value was not
  // sent by the program. Requiring SentText keeps a repeat with nothing between from being noted
  // twice.
  if (AttrKnown && attr == Attr && SentText) Fault("a repeated attribute ", std::to_string(attr));
  if (!SentText) Fault("two attribute changes with nothing between");
  Attr = attr;
  AttrKnown = true;
  SentText = false;
}

void TerminalModel::Csi(char f, const std::vector<int>& p) {
  // A missing or zero count means 1.
  const int p1 = p.empty() || p[0] == 0 ? 1 : p[0];
  // A colour change keeps the pending wrap, so text that continues in another colour still wraps;
  // every other sequence cancels it.
  if (f != 'm') PendingWrap = false;
  if (Private) {
    if (f == 'h' || f == 'l')
      PrivateMode(f == 'h', p);
    else
      Fault("a private mode but the cursor's shown or hidden");
    return;
  }
  switch (f) {
    case 'H':
    case 'f':
      if (f == 'f') Fault("unexpected sequence ending in f");
      Y = std::min(p1, Rows) - 1;
      X = std::min(p.size() > 1 && p[1] > 0 ? p[1] : 1, Cols) - 1;
      break;
    case 'A':
      // Relative moves leave an unknown coordinate unknown and stop at the edge of the screen, not
      // of the scroll region.
      if (Y >= 0) Y = std::max(Y - p1, 0);
      break;
    case 'B':
      if (Y >= 0) Y = std::min(Y + p1, Rows - 1);
      break;
    case 'C':
      if (X >= 0) X = std::min(X + p1, Cols - 1);
      break;
    case 'D':
      if (X >= 0) X = std::max(X - p1, 0);
      break;
    case 'K': {
      SentText = true;
      if (!p.empty()) Fault("EL with parameters");
      if (X < 0 || Y < 0) break;
      const int how = p.empty() ? 0 : p[0];
      const int line = Y * Cols;
      // Mode 0 erases from the cursor to the end of the line, 1 from its start through the
      // cursor's cell, and anything else the whole line.
      Erase(how == 0 ? line + X : line, how == 1 ? line + X + 1 : line + Cols);
      break;
    }
    case 'J': {
      SentText = true;
      if (!Just(p, 2)) Fault("ED but of the whole screen");
      const int how = p.empty() ? 0 : p[0], at = Y * Cols + X;
      // The offset means nothing while the cursor is unknown, so that case clears the whole screen
      // in any mode.
      if (how >= 2 || X < 0 || Y < 0)
        Erase(0, Rows * Cols);
      else
        Erase(how == 0 ? at : 0, how == 0 ? Rows * Cols : at + 1);
      break;
    }
    case 'r': {
      const int top = p.empty() ? 1 : std::max(p[0], 1);
      const int bottom = p.size() > 1 && p[1] > 0 ? std::min(p[1], Rows) : Rows;
      // Such a region is dropped: the old one stays and the cursor doesn't move.
      if (top >= bottom) {
        Fault("a scroll region of no rows");
        break;
      }
      Top = top - 1;
      // The last row is stored as -1, its default. 3;20 on 24 rows gives Top 2 and Bottom 19,
      // while 1;24 gives 0 and -1.
      Bottom = bottom == Rows ? -1 : bottom - 1;
      // Setting a region homes the cursor, which also makes an unknown one known.
      X = Y = 0;
      break;
    }
    case 'm': {
      static const std::vector<int> reset{0};
      Sgr(p.empty() ? reset : p);
      break;
    }
    default:
      Fault("unexpected sequence ending in ", std::string(1, f));
  }
}

void TerminalModel::PrivateMode(bool set, const std::vector<int>& p) {
  if (Strict && !Just(p, 25)) {
    Fault("a private mode but the cursor's shown or hidden");
    return;
  }
  for (const int mode : p) {
    if (mode == 25) {
      CursorVisible = set;
    } else if (mode == 1049 || mode == 1047 || mode == 47) {
      // Turning on a screen that is already on must not swap again, or the main screen would come
      // back, nor save the cursor a second time.
      if (set == AlternateScreen) continue;
      // 1049 keeps the cursor as DECSC does and gives it back; it and 1047 leave the alternate
      // screen blank for the next time.
      if (mode == 1049 && set) SaveCursor();
      // The clearing has to come before the switch, while Grid is still the alternate screen.
      if (!set && mode != 47) std::fill(Grid.begin(), Grid.end(), Blank);
      SwitchScreen(set);
      if (mode == 1049 && !set) RestoreCursor();
    }
  }
}

void TerminalModel::SaveCursor() {
  // ESC 7 and mode 1049 share this one slot, so a later save replaces an earlier one.
  Cursor = {X, Y, Attr, Colours, PendingWrap};
}

void TerminalModel::RestoreCursor() {
  X = Cursor.X, Y = Cursor.Y, Attr = Cursor.Attr, Colours = Cursor.Colours;
  PendingWrap = Cursor.PendingWrap;
}

void TerminalModel::SwitchScreen(bool alternate) {
  // The second grid is allocated at the first switch.
  if (OtherGrid.size() != Grid.size()) OtherGrid.assign(Grid.size(), Blank);
  Grid.swap(OtherGrid);
  AlternateScreen = alternate;
}

void TerminalModel::Reset() {
  // The assignment below replaces the whole object, so the count of scrolled lines is carried
  // across it.
  const int scrolled = Scrolled;
  *this = TerminalModel(Rows, Cols, Start::Home, Strict ? Wire::Renderer : Wire::AnyProgram);
  Scrolled = scrolled;
}

std::string TerminalModel::ModesLeft() const {
  std::string left;
  auto add = [&](const std::string& what) { left += (left.empty() ? "" : ", ") + what; };
  if (!CursorVisible) add("cursor hidden");
  if (AlternateScreen) add("alternate screen on");
  if (Top != 0 || RegionBottom() != Rows - 1)
    add("scroll region " + std::to_string(Top + 1) + ".." + std::to_string(RegionBottom() + 1));
  // The pen is tested rather than Attr: SGR 37 gives attribute 7 like the default, but still
  // counts as a colour left set.
  if (!Colours.IsDefault()) add("colours not reset");
  return left;
}
