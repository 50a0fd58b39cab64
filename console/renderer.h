// The diff renderer of the terminal backend, a pure function: from what the terminal shows,
// what it should show, the scrolls made meanwhile and the terminal's state to the bytes that
// turn one into the other. It sends only changed cells, the cheapest cursor moves, an attribute
// only when it changes, erases runs of blanks, and lets the terminal scroll where the screen
// scrolled.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/glyphs.h"
#include "console/screen_model.h"

namespace Console::Renderer {

struct Frame {
  int Rows = 0, Cols = 0;
  std::vector<Console::Cell> Cells;
  // What the terminal shows is not known (start, resize): the next update erases it first.
  bool Unknown = true;

  void Resize(int rows, int cols);
  Console::Cell& At(int x, int y) { return Cells[y * Cols + x]; }
  const Console::Cell& At(int x, int y) const { return Cells[y * Cols + x]; }
};

// What the renderer knows of the terminal; -1 is unknown (the next use is absolute).
struct TermState {
  int X = -1, Y = -1;  // the cursor, 0-based
  int Attr = -1;       // the attribute whose SGR was sent last
  int CursorVisible = -1;
  int Rows = 25, Cols = 80;  // the terminal's size
};

struct CursorTarget {
  int X = 0, Y = 0;  // in frame coordinates; outside the frame the cursor is left alone
  bool Visible = true;
};

// Appends to out the bytes that make the terminal show wanted, and updates shown and term.
// Scroll hints are in frame rows. shown and wanted have the same size.
void Update(Frame& shown, const Frame& wanted, std::span<const ScreenModel::ScrollHint> scrolls,
            const CursorTarget& cursor, TermState& term, const Glyphs::Table& glyphs,
            std::string& out);

// The SGR sequence of a DOS attribute: 7 is the terminal's default colours, 15 bright, 112
// reverse video, the others in the 16 colours; every one starts from a reset.
std::string_view Sgr(uint8_t attr);
// The shortest SGR sequence from the attribute last sent (-1 unknown) to attr: from the default
// colours nothing needs resetting, and the reset to them is CSI m alone.
std::string_view SgrFrom(int current, uint8_t attr);
// The cheapest cursor move from term's position to (x, y), appended to out.
void MoveTo(TermState& term, int x, int y, std::string& out);

}  // namespace Console::Renderer
