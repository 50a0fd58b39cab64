// Windows, worlds, line styles and the plain drawing operations of the kit.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "graphkit/kit_state.h"

namespace GraphKit {
namespace Kit {

namespace {

// Both pointers stay null until SetHost runs, so WriteConsole and Fail test them before each call.
Host Installed;
// Distance in pixels from a window's top row to the line under its header; the nine rows between
// them hold one row of 8 x 8 text.
constexpr int HeaderHeight = 10;

}  // namespace

State& Kit() {
  static State state;
  return state;
}

// Installed is not part of State, so the host survives a reset.
void Reset() {
  State& s = Kit();
  s = State{};
  // State gives its windows no whole-screen default, so every window gets that size here, before
  // any drawing.
  s.Windows.fill(Raster::WholeScreen);
  s.Headers.fill(std::string());
  s.Worlds.fill(World{});
  Screen().Clear();
}

std::string_view ErrorText(int error) {
  switch (error) {
    case ErrWindowNumber:
      return "window number outside 1..16";
    case ErrWindowCorners:
      return "window outside the screen";
    case ErrWorldNumber:
      return "world number outside 1..16";
    case ErrWorldCorners:
      return "world corners must differ in x and in y";
    case ErrTooFewPoints:
      return "fewer than 2 points to fit a world to";
    case ErrPointIndex:
      return "point index outside 1..100";
    default:
      return "unknown graphics error";
  }
}

std::string ErrorReport(int error, int procedure) {
  return "Graphics error #" + std::to_string(error) + " in procedure #" + std::to_string(procedure);
}

void SetHost(Host host) {
  Installed = host;
}

// A host's Write should reach the screen through WriteAtCursor; WriteText would lead straight back
// here.
void WriteConsole(std::string_view cp866) {
  if (Installed.Write != nullptr)
    Installed.Write(cp866);
  else
    WriteAtCursor(cp866);
}

void Fail(int error, int procedure) {
  // If Stop does return, the report and exit below still keep the noreturn promise, which callers
  // need because they index arrays right after their checks.
  if (Installed.Stop != nullptr) Installed.Stop(error, procedure);
  std::fprintf(stderr, "%s\n", ErrorReport(error, procedure).c_str());
  std::exit(1);
}

const Raster::Rect& WindowRect() {
  return Kit().Windows[Kit().CurrentWindow];
}

// Linear from the world's corners to the area's. With world x 0..100 in an area 0..639, x = 50
// gives 319.5. DefineWorld refuses equal corners, which keeps the divisor from being zero.
double MapX(Real x, const Raster::Rect& area) {
  const World& w = Kit().Worlds[Kit().CurrentWorld];
  return area.X1 + (x - w.X1) * (area.X2 - area.X1) / (w.X2 - w.X1);
}

// A world with Y1 above Y2 makes both differences negative, which turns the picture upward: with
// Y1 = 10, Y2 = 0 and rows 0..199, y = 2.5 gives 149.25.
double MapY(Real y, const Raster::Rect& area) {
  const World& w = Kit().Worlds[Kit().CurrentWorld];
  return area.Y1 + (y - w.Y1) * (area.Y2 - area.Y1) / (w.Y2 - w.Y1);
}

int ToPixel(double v) {
  // Finiteness is tested first because clamp passes not-a-number through, and the limits keep the
  // result within int. Infinities of either sign become -1000000; halves round away from zero.
  return static_cast<int>(std::lround(std::clamp(std::isfinite(v) ? v : -1.0e6, -1.0e6, 1.0e6)));
}

uint8_t StylePattern(int style) {
  static constexpr uint8_t Styles[5] = {0xFF, 0x88, 0xF8, 0xE4, 0xEE};
  // Outside 0..4 the number is its own pattern: 5 gives 0x05 and -1 gives 0xFF.
  return style >= 0 && style <= 4 ? Styles[style] : static_cast<uint8_t>(style & 0xFF);
}

void WriteAtCursor(std::string_view cp866) {
  State& s = Kit();
  Picture& screen = Screen();
  for (const char ch : cp866) {
    const auto c = static_cast<uint8_t>(ch);
    if (c == '\r') {
      s.CursorColumn = 1;
    } else if (c == '\n') {
      // A line feed keeps the column, so a new line at the left edge needs a carriage return as
      // well.
      s.CursorRow = std::min(25, s.CursorRow + 1);
    } else if (c == '\b') {
      s.CursorColumn = std::max(1, s.CursorColumn - 1);
    } else if (c == 7) {
      // the bell: nothing to draw
    } else {
      // The cursor counts from 1: column 3, row 2 draws at pixel (16, 8). Each character is its
      // own operation, which Paint::Add joins to the text before it.
      Paint::Add(Draw::Text{(s.CursorColumn - 1) * 8, (s.CursorRow - 1) * 8, false, 1, true,
                            TextRole::Text, std::string(1, static_cast<char>(c)),
                            Raster::WholeScreen});
      screen.Cells[s.CursorRow - 1][s.CursorColumn - 1] = c;
      // There is no scrolling: after column 80 of row 25 the cursor returns to column 1 of that
      // row, and further text overwrites it.
      if (++s.CursorColumn > 80) {  // wraps like the text screen; the last row stays
        s.CursorColumn = 1;
        s.CursorRow = std::min(25, s.CursorRow + 1);
      }
    }
  }
}

namespace {

// Sorts the mapped corners, since an upward world or swapped arguments would otherwise break X1 <=
// X2 and Y1 <= Y2. The box may reach outside the window; callers pass the clip separately.
Raster::Rect MappedBox(Real x1, Real y1, Real x2, Real y2) {
  const Raster::Rect& area = WindowRect();
  const int ax = ToPixel(MapX(x1, area)), bx = ToPixel(MapX(x2, area));
  const int ay = ToPixel(MapY(y1, area)), by = ToPixel(MapY(y2, area));
  return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

// Drops the recorded text, symbols and ticks that an area no longer shows.
void ForgetTextIn(const Raster::Rect& area) {
  Picture& screen = Screen();
  // A run goes only when its first and last pixels are both inside, so partly covered text stays
  // recorded. Five characters 8 wide from X = 16 end at 55.
  std::erase_if(screen.Runs, [&](const TextRun& run) {
    return area.Contains(run.X, run.Y) &&
           area.Contains(run.X + run.CellWidth * static_cast<int>(run.Text.size()) - 1,
                         run.Y + run.CellHeight - 1);
  });
  std::erase_if(screen.Symbols, [&](const SymbolMark& m) { return area.Contains(m.X, m.Y); });
  std::erase_if(screen.Ticks, [&](const TickMark& t) {
    return area.Contains(t.X1, t.Y1) && area.Contains(t.X2, t.Y2);
  });
  // A cell also has to lie wholly inside: an area starting at pixel row 4 leaves text row 1 alone.
  for (int row = 0; row < 25; ++row)
    for (int col = 0; col < 80; ++col)
      if (area.Contains(col * 8, row * 8) && area.Contains(col * 8 + 7, row * 8 + 7))
        screen.Cells[row][col] = 0;
}

}  // namespace

}  // namespace Kit

using namespace Kit;

void ClearScreen() {
  // Only the picture is emptied; windows, worlds, line style and text cursor keep their values.
  Screen().Clear();
}

void DefineWindow(int n, int column1, int row1, int column2, int row2) {
  if (n < 1 || n > MaxWindows) Fail(ErrWindowNumber, ProcDefineWindow);
  if (column1 < 0 || column2 > 79 || column1 > column2 || row1 < 0 || row2 > 199 || row1 > row2)
    Fail(ErrWindowCorners, ProcDefineWindow);
  // Columns become pixels, rows already are: columns 10..19 give X 80..159.
  Kit::Kit().Windows[n] = {column1 * 8, row1, column2 * 8 + 7, row2};
}

void SelectWindow(int n) {
  if (n < 1 || n > MaxWindows) Fail(ErrWindowNumber, ProcSelectWindow);
  Kit::Kit().CurrentWindow = n;
}

void DefineWorld(int n, Real x1, Real y1, Real x2, Real y2) {
  if (n < 1 || n > MaxWorlds) Fail(ErrWorldNumber, ProcDefineWorld);
  // Not-a-number never equals anything, so the equality tests alone would let it through.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
      x1 == x2 || y1 == y2)
    Fail(ErrWorldCorners, ProcDefineWorld);
  Kit::Kit().Worlds[n] = {x1, y1, x2, y2};
}

void SelectWorld(int n) {
  if (n < 1 || n > MaxWorlds) Fail(ErrWorldNumber, ProcSelectWorld);
  Kit::Kit().CurrentWorld = n;
}

void DrawBorder() {
  const State& s = Kit::Kit();
  const Raster::Rect& r = WindowRect();
  Paint::Outline(r, 0xFF, Raster::WholeScreen);
  const std::string& header = s.Headers[s.CurrentWindow];
  // The border is drawn by now; a window too low for the strip keeps just that.
  if (!s.HeadersOn || header.empty() || r.Y2 - r.Y1 < HeaderHeight) return;
  Paint::Line(r.X1, r.Y1 + HeaderHeight, r.X2, r.Y1 + HeaderHeight, 0xFF, r);
  const Raster::Rect inside{r.X1 + 1, r.Y1 + 1, r.X2 - 1, r.Y1 + HeaderHeight - 1};
  // Clears the strip before the text, so that earlier drawing doesn't show between the letters.
  Paint::Fill(inside, Raster::WholeScreen, false);
  const int width = static_cast<int>(header.size()) * 8;
  // Ten characters in a 640-pixel window start at (640 - 80) / 2 = 280. A header too wide starts
  // at the left edge and loses its end to the clip.
  const int x = std::max(inside.X1, (r.X1 + r.X2 + 1 - width) / 2);
  DrawTextAt(x, r.Y1 + 1, 2, header, inside, TextRole::Header);
}

void SetHeaderOn() {
  Kit::Kit().HeadersOn = true;
}
void SetHeaderOff() {
  Kit::Kit().HeadersOn = false;
}

void DefineHeader(int n, std::string_view text) {
  if (n < 1 || n > MaxWindows) Fail(ErrWindowNumber, ProcDefineHeader);
  Kit::Kit().Headers[n] = std::string(text);
}

void SetLineStyle(int n) {
  Kit::Kit().Pattern = StylePattern(n);
}

void DrawLine(Real x1, Real y1, Real x2, Real y2) {
  const Raster::Rect& area = WindowRect();
  Paint::Line(MapX(x1, area), MapY(y1, area), MapX(x2, area), MapY(y2, area), Kit::Kit().Pattern,
              area);
}

void DrawPoint(Real x, Real y) {
  const Raster::Rect& area = WindowRect();
  // A line of no length, always solid, so that a gap in the current style can't swallow the point.
  Paint::Line(MapX(x, area), MapY(y, area), MapX(x, area), MapY(y, area), 0xFF, area);
}

void DrawRectangle(Real x1, Real y1, Real x2, Real y2, bool filled) {
  const Raster::Rect box = MappedBox(x1, y1, x2, y2);
  if (filled)
    Paint::Fill(box, WindowRect());
  else
    Paint::Outline(box, Kit::Kit().Pattern, WindowRect());
}

void Hatch(Real x1, Real y1, Real x2, Real y2, int spacing) {
  Paint::Add(
      Draw::Hatch{MappedBox(x1, y1, x2, y2), spacing, true, Kit::Kit().Pattern, WindowRect()});
}

void GotoXY(int column, int row) {
  if (column < 1 || column > 80 || row < 1 || row > 25) return;
  Kit::Kit().CursorColumn = column;
  Kit::Kit().CursorRow = row;
}

void ClrEol() {
  const State& s = Kit::Kit();
  // From the cursor's cell to the right edge: column 41, row 3 gives X 320..639 and Y 16..23. The
  // cursor itself stays put.
  const Raster::Rect rest{(s.CursorColumn - 1) * 8, (s.CursorRow - 1) * 8, 639,
                          (s.CursorRow - 1) * 8 + 7};
  Paint::Fill(rest, Raster::WholeScreen, false);
  // Recorded text is kept apart from the pixels, so clearing the pixels alone would leave it for
  // the text presenter.
  ForgetTextIn(rest);
}

void WriteText(std::string_view cp866) {
  Kit::WriteConsole(cp866);
}

// White is the only colour, so there is no state to set.
void SetColorWhite() {}

void SetBackground(const std::array<uint8_t, 8>& pattern) {
  const Raster::Rect& r = WindowRect();
  // The pattern replaces every pixel of the window, so the text recorded there has to go too.
  Paint::Add(Draw::Pattern{r, pattern});
  ForgetTextIn(r);
}

}  // namespace GraphKit
