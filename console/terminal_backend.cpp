#include "console/terminal_backend.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "console/glyphs.h"
#include "console/renderer.h"
#include "console/restore.h"

namespace Console::TerminalBackend {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto ProgressInterval = std::chrono::milliseconds(50);

bool InLineMode = true;
std::string Out;
Renderer::Frame Shown, Wanted;
Renderer::TermState Term;
int ViewTop = 0;   // the first row to show at the next update
int ShownTop = 0;  // the first row the terminal shows since the last update
Clock::time_point LastUpdate;
// Line mode: the attribute last sent, and whether the cursor stands past column 1.
int LineAttr = -1;
bool LineDirty = false;
bool HidCursor = false;
volatile sig_atomic_t ResizePending = 0;
volatile sig_atomic_t ContinuePending = 0;

void Flush() {
  WriteAll(Out);
  Out.clear();
  LastUpdate = Clock::now();
}

void ReadSize() {
  winsize ws{};
  int rows = 24, cols = 80;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    rows = ws.ws_row;
    cols = ws.ws_col;
  }
  Term = Renderer::TermState{};
  Term.Rows = rows;
  Term.Cols = cols;
  Shown.Resize(std::min(rows, Console::Rows), std::min(cols, Console::Columns));
  Wanted.Resize(Shown.Rows, Shown.Cols);
}

void AppendCup(std::string& s, int row) {  // CUP to column 1 of a 0-based row
  s += "\x1b[" + std::to_string(row + 1) + "H";
}

// What is written on every way out after the graphics prefix: attributes reset, the cursor
// visible again and standing below the last row in use.
void UpdateTail(int cursorColumn, int cursorRow) {
  std::string tail;
  if (InLineMode) {
    if (LineAttr >= 0 && LineAttr != 7) tail += "\x1b[0m";  // SGR: default colours
    if (LineDirty) tail += "\r\n";
  } else {
    tail += "\x1b[0m";                   // SGR: default colours
    if (HidCursor) tail += "\x1b[?25h";  // DECTCEM: show the cursor
    // The cursor's row is in use when text stands before the cursor.
    int last = cursorColumn > 0 ? std::clamp(cursorRow, 0, Shown.Rows - 1) : cursorRow - 1;
    for (int y = Shown.Rows - 1; y > last; --y) {
      const auto begin = Shown.Cells.begin() + y * Shown.Cols;
      if (std::any_of(begin, begin + Shown.Cols,
                      [](const Console::Cell& c) { return c.Char != ' ' || c.Attr != 7; })) {
        last = y;
        break;
      }
    }
    if (last + 1 < Term.Rows) {
      AppendCup(tail, last + 1);
    } else {
      AppendCup(tail, Term.Rows - 1);
      tail += "\r\n";
    }
  }
  Restore::SetTail(tail);
}

}  // namespace

void WriteAll(std::string_view bytes) {
  if (Restore::HungUp()) return;
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + sent, bytes.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

void Start() {
  ReadSize();
  UpdateTail(0, 0);
}

bool LineMode() {
  return InLineMode;
}

void TakeOver() {
  if (!InLineMode) return;
  InLineMode = false;
  // Scroll what the terminal shows into its history: from any row, as many line feeds as it
  // has rows leave the screen blank.
  Out += "\x1b[0m\r";  // SGR: default colours
  Out.append(static_cast<std::size_t>(Term.Rows), '\n');
  Shown.Unknown = true;
  Term.X = Term.Y = -1;
  Term.Attr = 7;
}

void LineWrite(ScreenModel::WriteEffect effect, uint8_t c, uint8_t attr) {
  using ScreenModel::WriteEffect;
  switch (effect) {
    case WriteEffect::Placed:
    case WriteEffect::PlacedAndWrapped:
      if (LineAttr != attr) {
        Out += Renderer::SgrFrom(LineAttr, attr);
        LineAttr = attr;
      }
      Out += Glyphs::Locale()[c];
      LineDirty = true;
      if (effect == WriteEffect::PlacedAndWrapped) {
        Out += "\r\n";
        LineDirty = false;
      }
      break;
    case WriteEffect::Return:
      Out += '\r';
      LineDirty = false;
      break;
    case WriteEffect::LineFeed:
      Out += '\n';
      break;
    case WriteEffect::BackSpace:
      Out += '\b';
      break;
    case WriteEffect::Bell:
      Out += '\a';
      break;
  }
  if (Out.size() > 16384) Flush();
}

void Bell() {
  Out += '\a';
}

void FollowUp(int cursorRow) {
  if (cursorRow < ViewTop) ViewTop = std::max(cursorRow, 0);
}

void Forget() {
  Term.X = Term.Y = -1;
  Term.Attr = -1;
  Term.CursorVisible = -1;
}

void NoteResize() {
  ResizePending = 1;
}
void NoteContinue() {
  ContinuePending = 1;
}

namespace {

// Renders into Out what changed since the last update.
void Render(ScreenModel::Screen& s, bool cursorVisible) {
  if (ContinuePending) {
    ContinuePending = 0;
    Shown.Unknown = true;
    Forget();
    LineAttr = -1;
  }
  if (InLineMode) {
    s.Scrolls.clear();
    UpdateTail(0, 0);
    return;
  }
  if (ResizePending) {
    ResizePending = 0;
    ReadSize();
  }
  const int rows = Shown.Rows;
  const int oldTop = ShownTop;
  if (s.Y < ViewTop) ViewTop = s.Y;
  if (s.Y >= ViewTop + rows) ViewTop = s.Y - rows + 1;
  ViewTop = std::clamp(ViewTop, 0, Console::Rows - rows);
  ShownTop = ViewTop;

  // The model's scrolls in the rows shown before, then the move of the rows shown.
  std::vector<ScreenModel::ScrollHint> hints;
  for (const auto& h : s.Scrolls) {
    const int top = std::max(h.Top - oldTop, 0), bottom = std::min(h.Bottom - oldTop, rows - 1);
    if (top < bottom) hints.push_back({top, bottom, h.Lines});
  }
  if (ViewTop > oldTop) hints.push_back({0, rows - 1, ViewTop - oldTop});
  if (ViewTop < oldTop) Shown.Unknown = true;
  s.Scrolls.clear();

  for (int y = 0; y < rows; ++y) std::copy_n(&s.At(0, ViewTop + y), Wanted.Cols, &Wanted.At(0, y));
  // A hidden cursor is left where the last write put it: moving it would only cost bytes. The
  // update that shows it again moves it first.
  const Renderer::CursorTarget cursor{cursorVisible ? std::min(s.X, Wanted.Cols - 1) : -1,
                                      s.Y - ViewTop, cursorVisible};
  if (!cursorVisible) HidCursor = true;
  Renderer::Update(Shown, Wanted, hints, cursor, Term, Glyphs::Locale(), Out);
  UpdateTail(s.X, s.Y - ViewTop);
}

}  // namespace

void Update(ScreenModel::Screen& s, bool cursorVisible, bool force) {
  if (!force && Clock::now() - LastUpdate < ProgressInterval) return;
  Render(s, cursorVisible);
  Flush();
}

std::string FinalUpdate(ScreenModel::Screen& s, bool cursorVisible) {
  Render(s, cursorVisible);
  std::string bytes;
  bytes.swap(Out);
  return bytes;
}

void FlushPending() {
  Flush();
}

}  // namespace Console::TerminalBackend
