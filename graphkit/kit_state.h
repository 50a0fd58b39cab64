// The kit's own state (windows, worlds, styles, text cursor, axis flag) and the steps that the
// operations share: world-to-pixel mapping, the error stop, writing at the text cursor.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "graphkit/graphkit.h"
#include "graphkit/paint.h"
#include "graphkit/raster.h"

namespace GraphKit::Kit {

// Operation numbers, as the error report gives them ("in procedure #N").
enum Procedure {
  ProcInitGraphic = 1,
  ProcLeaveGraphic,
  ProcClearScreen,
  ProcDefineWindow,
  ProcSelectWindow,
  ProcDefineWorld,
  ProcSelectWorld,
  ProcFitWorld,
  ProcDrawBorder,
  ProcSetHeaderOn,
  ProcSetHeaderOff,
  ProcDefineHeader,
  ProcDrawAxis,
  ProcResetAxis,
  ProcSetLineStyle,
  ProcDrawLine,
  ProcDrawPoint,
  ProcDrawRectangle,
  ProcHatch,
  ProcGotoXY,
  ProcClrEol,
  ProcDrawPolygon,
  ProcDrawHistogram,
  ProcDrawText,
  ProcDrawTextW,
  ProcSetColorWhite,
  ProcSetBackground,
};

// Error numbers ("Graphics error #N").
enum Error {
  ErrWindowNumber = 1,  // window number outside 1..16
  ErrWindowCorners,     // window outside the screen or its corners reversed
  ErrWorldNumber,       // world number outside 1..16
  ErrWorldCorners,      // x1 = x2 or y1 = y2, or a corner that is not a number
  ErrTooFewPoints,      // a fit over fewer than 2 points
  ErrPointIndex,        // a point index outside 1..100
};
std::string_view ErrorText(int error);

struct World {
  Real X1 = 0, Y1 = 0, X2 = 639, Y2 = 199;
};

struct State {
  std::array<Raster::Rect, MaxWindows + 1> Windows;  // in pixels; index 0 unused
  std::array<std::string, MaxWindows + 1> Headers;
  std::array<World, MaxWorlds + 1> Worlds;
  int CurrentWindow = 1;
  int CurrentWorld = 1;
  uint8_t Pattern = 0xFF;
  bool HeadersOn = false;
  bool AxisFlag = false;
  Raster::Rect AxisBox = Raster::WholeScreen;  // the area inside the last axes
  int CursorColumn = 1;                        // 1..80
  int CursorRow = 1;                           // 1..25
};
State& Kit();
// The state of a fresh InitGraphic; the screen is cleared too.
void Reset();

const Raster::Rect& WindowRect();
// Pixel position of a world point of the selected world in an area (the window, or the axis
// box for polygons and histograms). Not rounded; far values are cut by the raster.
double MapX(Real x, const Raster::Rect& area);
double MapY(Real y, const Raster::Rect& area);
// A mapped coordinate as a pixel: rounded, far values cut, not-a-number far off the screen.
int ToPixel(double v);
// The 8-pixel pattern of a line style.
uint8_t StylePattern(int style);

// What the kit needs of the program side: the error stop (leave graphics, report at row 24,
// end the program; must not return) and the console's standard output. Until the program
// side installs them, errors are reported on standard error and text goes to the text cursor.
struct Host {
  void (*Stop)(int error, int procedure) = nullptr;
  void (*Write)(std::string_view cp866) = nullptr;
};
void SetHost(Host host);
void WriteConsole(std::string_view cp866);
[[noreturn]] void Fail(int error, int procedure);
// "Graphics error #N in procedure #M"
std::string ErrorReport(int error, int procedure);

// Standard output in graphics mode: drawn at the text cursor in the 8 x 8 font, opaque, with
// CR, LF and BS moving the cursor as on the text screen.
void WriteAtCursor(std::string_view cp866);

// Text at a pixel position with the escape-symbol sequence; recorded for the text presenter.
void DrawTextAt(int x, int y, int scale, std::string_view text, const Raster::Rect& clip,
                TextRole role = TextRole::Text);

}  // namespace GraphKit::Kit
