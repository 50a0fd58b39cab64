/*
 * Draws each operation twice over: as pixels on the framebuffer and as an entry in the picture's
 * drawing list. Line, Outline and Fill build operations and hand them to Add, which rasterizes
 * them through Apply and then stores them. Text that continues the last entry lengthens it
 * instead, and just its new characters are drawn. Apply touches the given bitmap alone, so it can
 * repeat an operation elsewhere without recording it.
 */
#include "graphkit/paint.h"

#include <string>
#include <type_traits>
#include <utility>

namespace GraphKit::Paint {

namespace {

// Positions count from the start of the whole text, so a caller that has appended characters
// passes the old length as `from` and the earlier glyphs aren't drawn again.
void Glyphs(Bitmap& b, const Draw::Text& t, size_t from) {
  const Raster::Font font = t.Small ? Raster::Font::Small4x6 : Raster::Font::Large8x8;
  const int advance = Raster::FontWidth(font) * t.Enlarge;
  for (size_t i = from; i < t.Chars.size(); ++i)
    Raster::Glyph(b, t.X + static_cast<int>(i) * advance, t.Y, static_cast<uint8_t>(t.Chars[i]),
                  font, t.Enlarge, t.Opaque, t.Clip);
}

// The text that `next` continues: the same font, role, clip and opacity, on the same row, from
// where the last one ended.
bool Continues(const Draw::Text& last, const Draw::Text& next) {
  // Three large characters at X = 0 with Enlarge 1 are continued only by text at X = 24.
  const int advance = (last.Small ? 4 : 8) * last.Enlarge;
  return last.Small == next.Small && last.Enlarge == next.Enlarge && last.Opaque == next.Opaque &&
         last.Role == next.Role && last.Clip == next.Clip && last.Y == next.Y &&
         last.X + advance * static_cast<int>(last.Chars.size()) == next.X;
}

}  // namespace

void Apply(Bitmap& b, const Draw::Op& op) {
  std::visit(
      [&](const auto& o) {
        using T = std::decay_t<decltype(o)>;
        if constexpr (std::is_same_v<T, Draw::Line>) {
          Raster::Line(b, o.X1, o.Y1, o.X2, o.Y2, o.Pattern, o.Clip);
        } else if constexpr (std::is_same_v<T, Draw::Fill>) {
          Raster::Fill(b, o.Box, o.Clip, o.On);
        } else if constexpr (std::is_same_v<T, Draw::Hatch>) {
          Raster::Hatch(b, o.Box, o.Spacing, o.Rising, o.Pattern, o.Clip);
        } else if constexpr (std::is_same_v<T, Draw::Symbol>) {
          Raster::Symbol(b, o.X, o.Y, o.Code, o.Scale, o.Clip);
        } else if constexpr (std::is_same_v<T, Draw::Text>) {
          Glyphs(b, o, 0);
        } else {
          // Indexed by screen position, so neighbouring boxes line up: x = 10 reads bit 5 of its
          // row. Zero bits clear their pixels.
          for (int y = o.Box.Y1; y <= o.Box.Y2; ++y)
            for (int x = o.Box.X1; x <= o.Box.X2; ++x)
              b.Set(x, y, (o.Rows[y % 8] >> (7 - x % 8)) & 1);
        }
      },
      op);
}

void Add(Draw::Op op) {
  Picture& screen = Screen();
  // Only the very last operation can be joined; anything drawn in between starts a new entry,
  // which keeps the drawing order true.
  if (const auto* text = std::get_if<Draw::Text>(&op); text != nullptr && !screen.Drawing.empty())
    if (auto* last = std::get_if<Draw::Text>(&screen.Drawing.back());
        last != nullptr && Continues(*last, *text)) {
      const size_t from = last->Chars.size();
      last->Chars += text->Chars;
      Glyphs(screen.Pixels, *last, from);
      return;
    }
  // Rasterized before the move, which may empty op's text.
  Apply(screen.Pixels, op);
  screen.Drawing.push_back(std::move(op));
}

void Line(double x1, double y1, double x2, double y2, uint8_t pattern, const Raster::Rect& clip) {
  Add(Draw::Line{x1, y1, x2, y2, pattern, clip});
}

void Outline(const Raster::Rect& box, uint8_t pattern, const Raster::Rect& clip) {
  // Goes round the box corner to corner, recording four separate lines.
  Line(box.X1, box.Y1, box.X2, box.Y1, pattern, clip);
  Line(box.X2, box.Y1, box.X2, box.Y2, pattern, clip);
  Line(box.X2, box.Y2, box.X1, box.Y2, pattern, clip);
  Line(box.X1, box.Y2, box.X1, box.Y1, pattern, clip);
}

void Fill(const Raster::Rect& box, const Raster::Rect& clip, bool on) {
  Add(Draw::Fill{box, on, clip});
}

}  // namespace GraphKit::Paint
