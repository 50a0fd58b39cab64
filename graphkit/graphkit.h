// The graphics kit: a 640 x 200 one-colour screen with windows, worlds and the drawing
// operations of the graphical programs. Windows are character columns (8 pixels, 0..79) by
// pixel rows (0..199); a world is a rectangle of real coordinates whose upper-left corner
// (x1, y1) maps to the window's upper-left pixel and (x2, y2) to its lower-right one, so a
// world with y1 > y2 draws upward. A bad argument is a kit error: "Graphics error #N in
// procedure #M" on row 24, graphics left, the program ended with exit code 1 (docs/graphics.md
// lists the numbers). Text is CP866. Entering and leaving graphics mode on the console is
// graphsession/graphsession.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace GraphKit {

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 200;
inline constexpr int MaxWindows = 16;
inline constexpr int MaxWorlds = 16;
inline constexpr int MaxPlotPoints = 100;

// A point list filled from index 1: X is points[i].X, Y is points[i].Y.
struct PlotPoint {
  Real X = 0;
  Real Y = 0;
};
using PlotArray = Array<PlotPoint, 1, MaxPlotPoints>;

void ClearScreen();  // all pixels off, the picture's text gone

// Windows 1..16 and worlds 1..16.
void DefineWindow(int n, int column1, int row1, int column2, int row2);
void SelectWindow(int n);
void DefineWorld(int n, Real x1, Real y1, Real x2, Real y2);  // x1 = x2 or y1 = y2: error
void SelectWorld(int n);
// World n spans the x and y ranges of points 1..|count|, each range widened about its centre
// by its factor when that is not 1; the world reads upward (largest y at the top). World n is
// then selected. |count| < 2, or all x (or all y) equal, is a kit error.
void FitWorld(int n, const PlotArray& points, int count, Real xScale, Real yScale);

// The frame of the selected window, with its header strip when headers are on and the window
// has a header text.
void DrawBorder();
void SetHeaderOn();
void SetHeaderOff();
void DefineHeader(int n, std::string_view text);

// Axes of the selected world in the selected window, inside the window shrunk by the pixel
// margins: a frame, ticks and labels (density 0 = none, 1..9 fewer to more ticks; the sign is
// not used), and the lines y = 0 (xAxisStyle) and x = 0 (yAxisStyle) in those line styles
// when the style is not negative and the line falls inside, with arrow heads when arrows is
// set. Sets the axis flag: the next DrawPolygon or DrawHistogram draws inside the axes.
void DrawAxis(int xDensity, int yDensity, int left, int top, int right, int bottom, int xAxisStyle,
              int yAxisStyle, bool arrows);
// Sets the axis flag again (DrawPolygon and DrawHistogram clear it after use), so that the
// next one draws inside the last axes too.
void ResetAxis();

// The corners of a world, as DefineWorld takes them.
struct WorldCorners {
  Real X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
// The frame of a whole-screen plot (works 3, 6 and 7): window 1 = the whole screen and world 1 =
// axesWorld, the border and the axes (7 ticks each way, both zero lines dotted, no arrows);
// then world 2 = plotWorld and window 2 = columns 4..77 by rows plotTopRow..175 are defined
// and selected, ready for the points.
void DrawPlotFrame(const WorldCorners& axesWorld, const WorldCorners& plotWorld, int plotTopRow);

// 0 solid; 1..4 the 8-pixel patterns 88, F8, E4, EE (hex); above 4 (or negative) the low byte.
void SetLineStyle(int n);

// World coordinates, clipped to the selected window.
void DrawLine(Real x1, Real y1, Real x2, Real y2);
void DrawPoint(Real x, Real y);
void DrawRectangle(Real x1, Real y1, Real x2, Real y2, bool filled);
// Diagonal lines in the current line style every `spacing` pixels (below 1 counts as 1).
void Hatch(Real x1, Real y1, Real x2, Real y2, int spacing);

// Text cursor: column 1..80, row 1..25 (other values are ignored). Standard output written in
// graphics mode appears there in the 8x8 font. ClrEol clears from it to the end of its row.
void GotoXY(int column, int row);
void ClrEol();
// Standard output at the text cursor, as Console::Write gives it in graphics mode: for picture
// code that draws without linking the console (and so can be checked on the framebuffer alone).
void WriteText(std::string_view cp866);

// Points first..|count| of the list in the selected world (inside the axes while the axis
// flag is set), each marked with the symbol |symbolCode| (1..9; 0 none) at symbolScale; a
// code >= 0 joins each point to the one before in the current line style, a negative code
// does not. lineMode is accepted for the callers' sake and not used. Fewer than 2 points
// writes "<DrawPolygon>: too few data pairs  -> (NPoints) >= 2" at the text cursor and draws
// nothing.
void DrawPolygon(const PlotArray& points, int first, int count, int symbolCode, int symbolScale,
                 int lineMode);
// One outlined bar per point 1..|count|, centred at its x, from 0 to its y, scaled to fill the
// drawing area (inside the axes while the axis flag is set); hatched when hatching is on,
// style s: diagonal lines every |s| pixels ("/" for s > 0, "\" for s < 0, 0 = every 4).
void DrawHistogram(const PlotArray& points, int count, bool hatching, int hatchStyle);

// Text with its upper-left corner at a screen pixel (DrawText) or at the window position of a
// world point (DrawTextW). Scale 1 is the 4x6 font, 2 the 8x8 font, s > 2 the 8x8 font
// enlarged (s - 1) times. Escape (27), a digit c, and optionally "@" and a digit s draw the
// symbol c at scale s (default: the text's scale) in place.
void DrawText(int x, int y, int scale, std::string_view text);
void DrawTextW(Real x, Real y, int scale, std::string_view text);

// The drawing colour (white on black: the only one) and the background of the selected
// window: the 8 rows of an 8 x 8 pattern, bit 7 leftmost; all zeros clears it.
void SetColorWhite();
void SetBackground(const std::array<uint8_t, 8>& pattern);

}  // namespace GraphKit
