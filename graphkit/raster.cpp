/*
 * Draws lines, boxes, hatching, symbols and glyphs into a bitmap, keeping no state between calls.
 * Line has StepsOf work out the visible steps and sends each lit one through Point, which tests
 * the clip. Hatch and Symbol get their geometry from the header's templates and supply only the
 * callbacks that draw it.
 */
#include "graphkit/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphkit/fonts.h"

namespace GraphKit::Raster {

namespace {

// Coordinates far outside the screen are cut to a range where int arithmetic is safe; the
// line keeps its direction closely enough for the pixels that fall on the screen.
constexpr double Guard = 1.0e6;

// Liang-Barsky: narrows [t0, t1] to the part of the segment inside the box.
bool ClipSegment(double x1, double y1, double dx, double dy, double xmin, double ymin, double xmax,
                 double ymax, double& t0, double& t1) {
  // One entry for each side: left, right, top, bottom. A negative p means the segment enters
  // across that side and may raise t0; a positive one means it leaves and may lower t1.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side: either wholly outside it, or not limited by it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // From x = -10 with dx = 20 and the left side at 0, t is -10 / -20 = 0.5, so the visible part
    // starts halfway.
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  return true;
}

}  // namespace

void Point(Bitmap& b, int x, int y, const Rect& clip) {
  if (clip.Contains(x, y)) b.Set(x, y, true);
}

bool StepsOf(double x1, double y1, double x2, double y2, const Rect& clip, LineSteps& steps) {
  // Tested first, because clamp lets a NaN through and it has no pixel to round to.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    return false;
  x1 = std::round(std::clamp(x1, -Guard, Guard));
  y1 = std::round(std::clamp(y1, -Guard, Guard));
  x2 = std::round(std::clamp(x2, -Guard, Guard));
  y2 = std::round(std::clamp(y2, -Guard, Guard));
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  // The box grows by half a pixel because steps are rounded later: a y of -0.4 still lands on row
  // 0.
  if (!ClipSegment(x1, y1, dx, dy, clip.X1 - 0.5, clip.Y1 - 0.5, clip.X2 + 0.5, clip.Y2 + 0.5, t0,
                   t1))
    return false;
  // One step for each pixel of the longer side leaves no gaps: (0, 0) to (6, 3) takes 6 steps,
  // with y rising 0.5 each. Equal ends give length 0, which still draws one pixel.
  const long length = std::lround(std::max(std::fabs(dx), std::fabs(dy)));
  // Walk the whole line's steps from the first visible one, so the pattern keeps its phase.
  steps = {x1,
           y1,
           dx,
           dy,
           length,
           std::max(0L, std::lround(std::floor(t0 * static_cast<double>(length))) - 1),
           std::min(length, std::lround(std::ceil(t1 * static_cast<double>(length))) + 1)};
  return true;
}

void Line(Bitmap& b, double x1, double y1, double x2, double y2, uint8_t pattern,
          const Rect& clip) {
  LineSteps s;
  if (!StepsOf(x1, y1, x2, y2, clip, s)) return;
  // First and Last carry a spare step at each end, so Point has to test the clip again.
  for (long k = s.First; k <= s.Last; ++k)
    if (PatternLit(pattern, k))
      Point(b, static_cast<int>(std::lround(s.X(k))), static_cast<int>(std::lround(s.Y(k))), clip);
}

// Both corners are inclusive; where box and clip do not meet, the loops simply do not run.
void Fill(Bitmap& b, Rect box, const Rect& clip, bool on) {
  const int x1 = std::max(box.X1, clip.X1), x2 = std::min(box.X2, clip.X2);
  const int y1 = std::max(box.Y1, clip.Y1), y2 = std::min(box.Y2, clip.Y2);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) b.Set(x, y, on);
}

void Hatch(Bitmap& b, Rect box, int spacing, bool rising, uint8_t pattern, const Rect& clip) {
  HatchPixels(box, spacing, rising, [&](int x, int y, long step) {
    if (PatternLit(pattern, step)) Point(b, x, y, clip);
  });
}

// Scales below 1 count as 1, as in SymbolStrokes, so the size agrees with what is drawn: scale 2
// is 9 wide and 5 high.
int SymbolWidth(int scale) {
  return 4 * std::max(1, scale) + 1;
}
int SymbolHeight(int scale) {
  return 2 * std::max(1, scale) + 1;
}

void Symbol(Bitmap& b, int x, int y, int code, int scale, const Rect& clip) {
  SymbolStrokes(
      code, scale,
      [&](double x1, double y1, double x2, double y2) {
        Line(b, x + x1, y + y1, x + x2, y + y2, 0xFF, clip);
      },
      [&](int x1, int y1, int x2, int y2) {
        Fill(b, {x + x1, y + y1, x + x2, y + y2}, clip);
      });
}

int FontWidth(Font f) {
  return f == Font::Small4x6 ? 4 : 8;
}
int FontHeight(Font f) {
  return f == Font::Small4x6 ? 6 : 8;
}

void Glyph(Bitmap& b, int x, int y, uint8_t code, Font f, int enlarge, bool opaque,
           const Rect& clip) {
  enlarge = std::max(1, enlarge);
  const int w = FontWidth(f), h = FontHeight(f);
  for (int row = 0; row < h; ++row) {
    const uint8_t bits =
        f == Font::Small4x6 ? Fonts::Glyphs4x6[code][row] : Fonts::Glyphs8x8[code][row];
    for (int col = 0; col < w; ++col) {
      // Bit 7 is the leftmost column in both fonts; the small one uses only bits 7 to 4.
      const bool on = (bits >> (7 - col)) & 1;
      if (!on && !opaque) continue;
      // With enlarge 2, column 3 covers x + 6 and x + 7. Each pixel is clipped singly, so a glyph
      // can be cut partway through a block.
      for (int dy = 0; dy < enlarge; ++dy)
        for (int dx = 0; dx < enlarge; ++dx) {
          const int px = x + col * enlarge + dx, py = y + row * enlarge + dy;
          if (clip.Contains(px, py)) b.Set(px, py, on);
        }
    }
  }
}

}  // namespace GraphKit::Raster
