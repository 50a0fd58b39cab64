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

bool PatternBit(uint8_t pattern, long step) {
  return (pattern >> (7 - (step & 7))) & 1;
}

// Liang-Barsky: narrows [t0, t1] to the part of the segment inside the box.
bool ClipSegment(double x1, double y1, double dx, double dy, double xmin, double ymin, double xmax,
                 double ymax, double& t0, double& t1) {
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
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

void Line(Bitmap& b, double x1, double y1, double x2, double y2, uint8_t pattern,
          const Rect& clip) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  x1 = std::round(std::clamp(x1, -Guard, Guard));
  y1 = std::round(std::clamp(y1, -Guard, Guard));
  x2 = std::round(std::clamp(x2, -Guard, Guard));
  y2 = std::round(std::clamp(y2, -Guard, Guard));
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  if (!ClipSegment(x1, y1, dx, dy, clip.X1 - 0.5, clip.Y1 - 0.5, clip.X2 + 0.5, clip.Y2 + 0.5, t0,
                   t1))
    return;
  const long length = std::lround(std::max(std::fabs(dx), std::fabs(dy)));
  // Walk the whole line's steps from the first visible one, so the pattern keeps its phase.
  const long first = std::max(0L, std::lround(std::floor(t0 * static_cast<double>(length))) - 1);
  const long last = std::min(length, std::lround(std::ceil(t1 * static_cast<double>(length))) + 1);
  for (long k = first; k <= last; ++k) {
    const double t = length == 0 ? 0.0 : static_cast<double>(k) / static_cast<double>(length);
    const int x = static_cast<int>(std::lround(x1 + dx * t));
    const int y = static_cast<int>(std::lround(y1 + dy * t));
    if (PatternBit(pattern, k)) Point(b, x, y, clip);
  }
}

void Fill(Bitmap& b, Rect box, const Rect& clip, bool on) {
  const int x1 = std::max(box.X1, clip.X1), x2 = std::min(box.X2, clip.X2);
  const int y1 = std::max(box.Y1, clip.Y1), y2 = std::min(box.Y2, clip.Y2);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) b.Set(x, y, on);
}

void Outline(Bitmap& b, Rect box, uint8_t pattern, const Rect& clip) {
  Line(b, box.X1, box.Y1, box.X2, box.Y1, pattern, clip);
  Line(b, box.X2, box.Y1, box.X2, box.Y2, pattern, clip);
  Line(b, box.X2, box.Y2, box.X1, box.Y2, pattern, clip);
  Line(b, box.X1, box.Y2, box.X1, box.Y1, pattern, clip);
}

void Hatch(Bitmap& b, Rect box, int spacing, bool rising, uint8_t pattern, const Rect& clip) {
  spacing = std::max(1, spacing);
  // A rising line holds x + y = s, a falling one x - y = s; s runs over the multiples of the
  // spacing that meet the box.
  const int lo = rising ? box.X1 + box.Y1 : box.X1 - box.Y2;
  const int hi = rising ? box.X2 + box.Y2 : box.X2 - box.Y1;
  const int start = lo >= 0 ? (lo + spacing - 1) / spacing * spacing : -((-lo) / spacing * spacing);
  for (int s = start; s <= hi; s += spacing) {
    long step = 0;
    for (int x = box.X1; x <= box.X2; ++x) {
      const int y = rising ? s - x : x - s;
      if (y < box.Y1 || y > box.Y2) continue;
      if (PatternBit(pattern, step++)) Point(b, x, y, clip);
    }
  }
}

int SymbolWidth(int scale) {
  return 4 * std::max(1, scale) + 1;
}
int SymbolHeight(int scale) {
  return 2 * std::max(1, scale) + 1;
}

void Symbol(Bitmap& b, int x, int y, int code, int scale, const Rect& clip) {
  const int a = 2 * std::max(1, scale), h = std::max(1, scale);
  auto line = [&](int xa, int ya, int xb, int yb) { Line(b, xa, ya, xb, yb, 0xFF, clip); };
  switch (code) {
    case 1:  // plus
      line(x - a, y, x + a, y);
      line(x, y - h, x, y + h);
      break;
    case 2:  // cross
      line(x - a, y - h, x + a, y + h);
      line(x - a, y + h, x + a, y - h);
      break;
    case 3:  // square
      Outline(b, {x - a, y - h, x + a, y + h}, 0xFF, clip);
      break;
    case 4:  // filled square
      Fill(b, {x - a, y - h, x + a, y + h}, clip);
      break;
    case 5:  // diamond
      line(x - a, y, x, y - h);
      line(x, y - h, x + a, y);
      line(x + a, y, x, y + h);
      line(x, y + h, x - a, y);
      break;
    case 9:  // filled diamond
      for (int dy = -h; dy <= h; ++dy) {
        const int half = a * (h - std::abs(dy)) / h;
        line(x - half, y + dy, x + half, y + dy);
      }
      break;
    case 6:  // triangle, apex up
      line(x, y - h, x - a, y + h);
      line(x, y - h, x + a, y + h);
      line(x - a, y + h, x + a, y + h);
      break;
    case 7:  // star: plus and cross
      Symbol(b, x, y, 1, scale, clip);
      Symbol(b, x, y, 2, scale, clip);
      break;
    case 8: {  // circle, a 16-sided polygon
      const double pi = 3.14159265358979323846;
      for (int i = 0; i < 16; ++i) {
        const double u = 2 * pi * i / 16, v = 2 * pi * (i + 1) / 16;
        Line(b, x + a * std::cos(u), y + h * std::sin(u), x + a * std::cos(v), y + h * std::sin(v),
             0xFF, clip);
      }
      break;
    }
    default:
      break;
  }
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
      const bool on = (bits >> (7 - col)) & 1;
      if (!on && !opaque) continue;
      for (int dy = 0; dy < enlarge; ++dy)
        for (int dx = 0; dx < enlarge; ++dx) {
          const int px = x + col * enlarge + dx, py = y + row * enlarge + dy;
          if (clip.Contains(px, py)) b.Set(px, py, on);
        }
    }
  }
}

}  // namespace GraphKit::Raster
