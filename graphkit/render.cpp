#include "graphkit/render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "graphkit/graphkit.h"
#include "graphkit/raster.h"

namespace GraphKit::Render {

namespace {

// The largest multiple of a face that a big cell is drawn with.
constexpr int MostTimes = 8;

long FloorDiv(long a, long b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

class Canvas {
 public:
  Canvas(int width, int height)
      : Out(std::max(0, width), std::max(0, height)),
        ScaleX(static_cast<double>(Out.Width) / ScreenWidth),
        ScaleY(static_cast<double>(Out.Height) / ScreenHeight),
        PenWidth(std::max(1, static_cast<int>(ScaleX))),
        PenHeight(std::max(1, static_cast<int>(ScaleY))) {
    // Where the pen goes for each screen column and row, worked out once: a line's every
    // pixel asks.
    for (int x = 0; x < ScreenWidth; ++x) PenAtX[static_cast<size_t>(x)] = PenX(x);
    for (int y = 0; y < ScreenHeight; ++y) PenAtY[static_cast<size_t>(y)] = PenY(y);
  }

  void operator()(const Draw::Line& o) {
    Raster::LineSteps s;
    if (!Raster::StepsOf(o.X1, o.Y1, o.X2, o.Y2, o.Clip, s)) return;
    const PixelRect clip = Box(o.Clip);
    bool lastLit = false;
    int lastX = 0, lastY = 0;
    for (long k = s.First; k <= s.Last; ++k) {
      const int x = static_cast<int>(std::lround(s.X(k))),
                y = static_cast<int>(std::lround(s.Y(k)));
      const bool lit = Raster::PatternLit(o.Pattern, k) && o.Clip.Contains(x, y);
      if (lit) Trace(lastLit, lastX, lastY, x, y, clip);
      lastLit = lit;
      lastX = x;
      lastY = y;
    }
  }
  void operator()(const Draw::Fill& o) {
    Lay(Meet(o.On ? Box(o.Box) : Inside(o.Box), Box(o.Clip)), o.On);
  }
  void operator()(const Draw::Hatch& o) {
    const PixelRect clip = Box(o.Clip);
    bool lastLit = false;
    int lastX = 0, lastY = 0;
    Raster::HatchPixels(o.Box, o.Spacing, o.Rising, [&](int x, int y, long step) {
      const bool lit = Raster::PatternLit(o.Pattern, step) && o.Clip.Contains(x, y);
      if (lit) Trace(lastLit && step > 0, lastX, lastY, x, y, clip);
      lastLit = lit;
      lastX = x;
      lastY = y;
    });
  }
  void operator()(const Draw::Symbol& o) {
    Raster::SymbolStrokes(
        o.Code, o.Scale,
        [&](double x1, double y1, double x2, double y2) {
          (*this)(Draw::Line{o.X + x1, o.Y + y1, o.X + x2, o.Y + y2, 0xFF, o.Clip});
        },
        [&](int x1, int y1, int x2, int y2) {
          (*this)(Draw::Fill{{o.X + x1, o.Y + y1, o.X + x2, o.Y + y2}, true, o.Clip});
        });
  }
  void operator()(const Draw::Text& o);
  void operator()(const Draw::Pattern& o) {
    const PixelRect box = Box(o.Box);
    if (o.Rows == std::array<uint8_t, 8>{}) {  // the usual case: the window cleared
      Lay(box, false);
      return;
    }
    std::vector<int> column(static_cast<size_t>(Out.Width));
    for (int x = box.X1; x <= box.X2; ++x)
      column[x] = static_cast<int>(static_cast<long>(x) * ScreenWidth / Out.Width);
    for (int y = box.Y1; y <= box.Y2; ++y) {
      const uint8_t row = o.Rows[static_cast<long>(y) * ScreenHeight / Out.Height % 8];
      for (int x = box.X1; x <= box.X2; ++x) Out.Set(x, y, (row >> (7 - column[x] % 8)) & 1);
    }
  }

  Bitmap Out;

 private:
  // The first target pixel of a screen pixel's span along each side.
  int EdgeX(int x) const {
    return static_cast<int>(FloorDiv(static_cast<long>(x) * Out.Width, ScreenWidth));
  }
  int EdgeY(int y) const {
    return static_cast<int>(FloorDiv(static_cast<long>(y) * Out.Height, ScreenHeight));
  }
  // The target pixels that a box of screen pixels covers: at least one each way, on the bitmap.
  PixelRect Box(const PixelRect& r) const {
    const int x1 = EdgeX(r.X1), y1 = EdgeY(r.Y1);
    return Meet({x1, y1, std::max(x1, EdgeX(r.X2 + 1) - 1), std::max(y1, EdgeY(r.Y2 + 1) - 1)},
                {0, 0, Out.Width - 1, Out.Height - 1});
  }
  // The target pixels that lie wholly inside a box of screen pixels: what clearing it clears,
  // so that a line beside the box keeps the target pixels that it shares with the box.
  PixelRect Inside(const PixelRect& r) const {
    auto first = [](int v, int target, int screen) {
      return static_cast<int>(-FloorDiv(-static_cast<long>(v) * target, screen));
    };
    return Meet({first(r.X1, Out.Width, ScreenWidth), first(r.Y1, Out.Height, ScreenHeight),
                 EdgeX(r.X2 + 1) - 1, EdgeY(r.Y2 + 1) - 1},
                {0, 0, Out.Width - 1, Out.Height - 1});
  }
  static PixelRect Meet(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.X1, b.X1), std::max(a.Y1, b.Y1), std::min(a.X2, b.X2), std::min(a.Y2, b.Y2)};
  }
  // A box of the bitmap (already cut to it) lit or cleared.
  void Lay(const PixelRect& r, bool on) {
    if (r.X1 > r.X2) return;
    for (int y = r.Y1; y <= r.Y2; ++y)
      std::memset(Out.Pixels.data() + static_cast<size_t>(y) * Out.Width + r.X1, on ? 1 : 0,
                  static_cast<size_t>(r.X2 - r.X1 + 1));
  }
  // Where the pen goes for a screen pixel: as many target pixels across and down as the scale
  // has whole ones (at least one), in the middle of the pixel's span, so that it never spills
  // into a neighbour's, which a later box may clear or fill.
  int PenX(int x) const {
    const int from = EdgeX(x), span = std::max(1, EdgeX(x + 1) - from);
    return from + std::max(0, span - PenWidth + 1) / 2;
  }
  int PenY(int y) const {
    const int from = EdgeY(y), span = std::max(1, EdgeY(y + 1) - from);
    return from + std::max(0, span - PenHeight + 1) / 2;
  }
  void Stamp(int x0, int y0, const PixelRect& clip) {
    const int x1 = std::max(x0, clip.X1), x2 = std::min(x0 + PenWidth - 1, clip.X2);
    const int y1 = std::max(y0, clip.Y1), y2 = std::min(y0 + PenHeight - 1, clip.Y2);
    for (int y = y1; y <= y2; ++y) {
      uint8_t* row = Out.Pixels.data() + static_cast<size_t>(y) * Out.Width;
      for (int x = x1; x <= x2; ++x) row[x] = 1;
    }
  }
  // a / b rounded to the nearest, b > 0.
  static int RoundedQuotient(int a, int b) {
    return a >= 0 ? (2 * a + b) / (2 * b) : -((2 * -a + b) / (2 * b));
  }
  // A lit pixel of a line: joined to the one before it on the line when that was lit too, so
  // that the line stays whole where the target is larger.
  void Trace(bool join, int lastX, int lastY, int x, int y, const PixelRect& clip) {
    const int tx = PenAtX[static_cast<size_t>(x)], ty = PenAtY[static_cast<size_t>(y)];
    if (!join) {
      Stamp(tx, ty, clip);
      return;
    }
    const int fx = PenAtX[static_cast<size_t>(lastX)], fy = PenAtY[static_cast<size_t>(lastY)];
    const int n = std::max({1, std::abs(tx - fx), std::abs(ty - fy)});
    for (int j = 1; j <= n; ++j)
      Stamp(fx + RoundedQuotient((tx - fx) * j, n), fy + RoundedQuotient((ty - fy) * j, n), clip);
  }

  double ScaleX, ScaleY;
  int PenWidth, PenHeight;
  std::array<int, ScreenWidth> PenAtX{};
  std::array<int, ScreenHeight> PenAtY{};
};

void Canvas::operator()(const Draw::Text& o) {
  const int cellWidth = (o.Small ? 4 : 8) * o.Enlarge, cellHeight = (o.Small ? 6 : 8) * o.Enlarge;
  const int n = static_cast<int>(o.Chars.size());
  const double cellX = cellWidth * ScaleX, cellY = cellHeight * ScaleY;
  const FaceChoice face = FaceFor(cellX, cellY);
  const int advance = face.Width();
  const PixelRect clip = Box(o.Clip);
  if (o.Opaque)
    Lay(Meet(Box({o.X, o.Y, o.X + n * cellWidth - 1, o.Y + cellHeight - 1}), clip), false);
  // Each piece keeps the end it is anchored by: a label its centre under its tick or its right
  // end at its tick, a header its centre, other text its start.
  const double left = o.X * ScaleX, right = (o.X + n * cellWidth) * ScaleX;
  const double slack = (cellX - advance) / 2;
  double start = left + slack;
  if (o.Role == TextRole::YLabel) start = right - slack - n * advance;
  if (o.Role == TextRole::XLabel || o.Role == TextRole::Header)
    start = (left + right - n * advance) / 2;
  const int x0 = static_cast<int>(std::lround(start));
  const int y0 = static_cast<int>(std::lround(o.Y * ScaleY + (cellY - face.Height()) / 2));
  // The glyphs are cleared behind: a face is drawn at its own size, finer than the screen's
  // pixels, and a line that crosses it would make its strokes read as other characters. The
  // frame of the text's window stays, where a face too large for its cells reaches it.
  const PixelRect frame = Inside({o.Clip.X1 + 1, o.Clip.Y1 + 1, o.Clip.X2 - 1, o.Clip.Y2 - 1});
  Lay(Meet({x0, y0, x0 + n * advance - 1, y0 + face.Height() - 1}, Meet(frame, clip)), false);
  for (int i = 0; i < n; ++i)
    for (int row = 0; row < face.Face->Height; ++row) {
      const uint16_t bits = face.Face->Row(static_cast<uint8_t>(o.Chars[i]), row);
      for (int col = 0; col < face.Face->Width; ++col)
        if ((bits >> (15 - col)) & 1) {
          const int x = x0 + i * advance + col * face.Times, y = y0 + row * face.Times;
          Lay(Meet({x, y, x + face.Times - 1, y + face.Times - 1}, clip), true);
        }
    }
}

}  // namespace

FaceChoice FaceFor(double cellWidth, double cellHeight) {
  const long width = std::lround(cellWidth), height = std::lround(cellHeight);
  FaceChoice best{&Fonts::Faces[0], 1};
  long bestArea = 0;
  for (const Fonts::Face& f : Fonts::Faces)
    for (int times = 1; times <= MostTimes; ++times) {
      const FaceChoice c{&f, times};
      const long area = static_cast<long>(c.Width()) * c.Height();
      if (c.Width() <= width && c.Height() <= height &&
          (area > bestArea || (area == bestArea && c.Height() > best.Height()))) {
        best = c;
        bestArea = area;
      }
    }
  return best;
}

Bitmap AtSize(const Picture& p, int width, int height) {
  Canvas canvas(width, height);
  if (canvas.Out.Width == 0 || canvas.Out.Height == 0) return canvas.Out;
  for (const Draw::Op& op : p.Drawing) std::visit(canvas, op);
  return std::move(canvas.Out);
}

}  // namespace GraphKit::Render
