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
#include "console/view.h"
#include "runtime/cp866.h"

namespace Console::TerminalBackend {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto ProgressInterval = std::chrono::milliseconds(50);

bool InLineMode = true;
std::string Out;
Renderer::Frame Shown, Wanted;
Renderer::TermState Term;
int ViewTop = 0;             // the first row to show at the next update, when the rows follow on
std::vector<int> ShownRows;  // the screen rows the terminal shows since the last update
// The least window the program needs, and the size for which the note saying so stands on
// the terminal (0 x 0 while the screen is shown).
int LeastCols = 0, LeastRows = 0;
int NoteCols = 0, NoteRows = 0;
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
  ShownRows.clear();
}

void TakeResize() {
  if (!ResizePending) return;
  ResizePending = 0;
  ReadSize();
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

void SetLeastSize(int columns, int rows) {
  LeastCols = columns;
  LeastRows = rows;
}

bool TooSmall() {
  TakeResize();
  const bool small = !InLineMode && (Term.Cols < LeastCols || Term.Rows < LeastRows);
  if (!small) NoteCols = NoteRows = 0;
  return small;
}

namespace {

// After a stop the terminal may show anything: what it shows, the note among it, is unknown.
void TakeContinue() {
  if (!ContinuePending) return;
  ContinuePending = 0;
  Shown.Unknown = true;
  Forget();
  LineAttr = -1;
  NoteCols = NoteRows = 0;
}

// One centred line in place of the screen or the picture, once per size; the screen is drawn
// whole again when the window has grown (the picture by the kit).
void ShowTooSmall(bool overTextScreen) {
  TakeContinue();
  if (NoteCols == Term.Cols && NoteRows == Term.Rows) return;
  NoteCols = Term.Cols;
  NoteRows = Term.Rows;
  std::string note = std::string("Нужно окно не меньше "_cp866) + std::to_string(LeastCols) +
                     " x " + std::to_string(LeastRows) + std::string(", сейчас "_cp866) +
                     std::to_string(Term.Cols) + " x " + std::to_string(Term.Rows);
  if (static_cast<int>(note.size()) > Term.Cols) note.resize(static_cast<std::size_t>(Term.Cols));
  const int width = static_cast<int>(note.size());  // CP866: one byte a character
  const int row = (Term.Rows - 1) / 2;
  Out += "\x1b[m\x1b[?25l\x1b[H\x1b[2J";  // default colours, cursor hidden, screen erased
  Out += "\x1b[" + std::to_string(row + 1) + ";" +
         std::to_string(std::max(1, (Term.Cols - width) / 2 + 1)) + "H";
  Out += Cp866::ToLocale(note);
  Shown.Unknown = true;
  ShownRows.clear();
  Forget();
  HidCursor = true;
  // Over a picture the way out leaves the alternate screen, and the text screen's tail stands.
  if (!overTextScreen) return;
  std::string tail = "\x1b[?25h";
  AppendCup(tail, std::min(row + 1, Term.Rows - 1));
  Restore::SetTail(tail);
}

// Renders into Out what changed since the last update.
void Render(ScreenModel::Screen& s, bool cursorVisible) {
  TakeContinue();
  if (InLineMode) {
    s.Scrolls.clear();
    UpdateTail(0, 0);
    return;
  }
  if (TooSmall()) {
    s.Scrolls.clear();
    ShowTooSmall(true);
    return;
  }
  const int rows = Shown.Rows;
  if (s.Y < ViewTop) ViewTop = s.Y;
  if (s.Y >= ViewTop + rows) ViewTop = s.Y - rows + 1;
  ViewTop = std::clamp(ViewTop, 0, Console::Rows - rows);
  const std::vector<int> view = View::Rows(s, rows, ViewTop, cursorVisible ? s.Y : -1);

  // The model's scrolls in the rows shown before, then the move of the rows shown: the
  // terminal scrolls only rows that follow on before and after.
  std::vector<ScreenModel::ScrollHint> hints;
  if (!ShownRows.empty() && View::Contiguous(ShownRows) && View::Contiguous(view)) {
    const int oldTop = ShownRows.front(), top = view.front();
    for (const auto& h : s.Scrolls) {
      const int from = std::max(h.Top - oldTop, 0), to = std::min(h.Bottom - oldTop, rows - 1);
      if (from < to) hints.push_back({from, to, h.Lines});
    }
    if (top > oldTop) hints.push_back({0, rows - 1, top - oldTop});
    if (top < oldTop) Shown.Unknown = true;
  }
  s.Scrolls.clear();
  ShownRows = view;

  for (int y = 0; y < rows; ++y) std::copy_n(&s.At(0, view[y]), Wanted.Cols, &Wanted.At(0, y));
  // The cursor's terminal row: where its screen row is shown, or the next row shown below it
  // (a hidden cursor may stand on a blank row left out).
  const int cursorRow =
      static_cast<int>(std::lower_bound(view.begin(), view.end(), s.Y) - view.begin());
  // A hidden cursor is left where the last write put it: moving it would only cost bytes. The
  // update that shows it again moves it first.
  const Renderer::CursorTarget cursor{cursorVisible ? std::min(s.X, Wanted.Cols - 1) : -1,
                                      cursorRow, cursorVisible};
  if (!cursorVisible) HidCursor = true;
  Renderer::Update(Shown, Wanted, hints, cursor, Term, Glyphs::Locale(), Out);
  UpdateTail(s.X, cursorRow);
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

void ShowSizeNote(bool overTextScreen) {
  ShowTooSmall(overTextScreen);
  Flush();
}

}  // namespace Console::TerminalBackend
