// Pictures drawn again at the sizes that terminals show them, checked against the framebuffer
// they were drawn on: every line of the framebuffer has its counterpart within a pixel of the
// scale and nothing else is drawn, lines are as thick as the scale asks, and each piece of text
// is read back from the image, glyph by glyph, in the face chosen for its scaled cell, whatever
// the drawing under it.
#include "graphkit/render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "graphkit/kit_state.h"
#include "graphkit/tests/sample_pictures.h"

namespace GraphKit {
namespace {

struct SamplePicture {
  const char* Name;
  std::function<void()> Draw;
  bool Bordered;  // the window's frame runs round the whole screen
};
const std::vector<SamplePicture>& SamplePictures() {
  static const Samples::Binned sample = Samples::SampleOfWork5(50);
  static const std::vector<SamplePicture> pictures = {
      {"bar chart", [] { Samples::DeviationChart(); }, true},
      {"approximation plot", [] { Samples::ApproximationPlot(); }, true},
      {"approximation plot, variant 7", [] { Samples::ApproximationPlot(7); }, true},
      {"histogram of work 3", [] { Samples::HistogramOfWork3(4); }, true},
      {"distribution function", [] { Samples::DistributionFunction(sample); }, true},
      {"histogram of work 5",
       [] {
         Samples::DistributionFunction(sample);
         Samples::HistogramOfWork5(sample);
       },
       true},
      {"scatter plot", [] { Samples::ScatterPlot(200); }, true},
      {"plot of work 7", [] { Samples::PlotOfWork7(2, true); }, true},
      {"symbols and styles", [] { Samples::SymbolsAndStyles(); }, false},
  };
  return pictures;
}

struct Size {
  int Width, Height;
};
// xterm at 80 x 25 of 9x18 and at 160 x 50 of 6x13, kitty's windows, a small one, a large one.
constexpr Size Sizes[] = {{576, 432}, {612, 460}, {504, 380}, {848, 636}, {1305, 980}};

// The first target pixel of a screen pixel's span.
int Edge(int v, int target, int screen) {
  return static_cast<int>(std::floor(static_cast<double>(v) * target / screen));
}

// Whether any pixel of a box is lit.
bool AnyLit(const Bitmap& b, int x1, int y1, int x2, int y2) {
  for (int y = std::max(0, y1); y <= std::min(b.Height - 1, y2); ++y)
    for (int x = std::max(0, x1); x <= std::min(b.Width - 1, x2); ++x)
      if (b.Get(x, y)) return true;
  return false;
}

// A piece of text as the rendering chose to draw it.
struct Placed {
  const Draw::Text* Text;
  Render::FaceChoice Face;
  double CellWidth, CellHeight;  // its scaled cell
  PixelRect Screen;              // its cells on the screen
  PixelRect Area;                // where its glyphs may fall on the target
};

std::vector<Placed> Texts(const Picture& p, const Size& s) {
  std::vector<Placed> out;
  const double sx = s.Width / 640.0, sy = s.Height / 200.0;
  for (const Draw::Op& op : p.Drawing)
    if (const auto* t = std::get_if<Draw::Text>(&op)) {
      const int n = static_cast<int>(t->Chars.size());
      const int cw = (t->Small ? 4 : 8) * t->Enlarge, ch = (t->Small ? 6 : 8) * t->Enlarge;
      Placed placed{t, Render::FaceFor(cw * sx, ch * sy), cw * sx, ch * sy, {}, {}};
      placed.Screen = {t->X, t->Y, t->X + n * cw - 1, t->Y + ch - 1};
      // A face a little wider than the scaled cell overflows it by that much a character.
      const int overflow =
          static_cast<int>(std::ceil(n * std::max(0.0, placed.Face.Width() - placed.CellWidth))) +
          1;
      placed.Area = {Edge(t->X, s.Width, 640) - overflow, Edge(t->Y, s.Height, 200) - 1,
                     Edge(t->X + n * cw, s.Width, 640) + overflow,
                     Edge(t->Y + ch, s.Height, 200) + 1};
      out.push_back(placed);
    }
  return out;
}

// What is drawn after a piece of text, which may cross it.
Picture DrawnAfter(const Picture& p, const Draw::Text* text) {
  Picture q;
  bool after = false;
  for (const Draw::Op& op : p.Drawing) {
    if (after) q.Drawing.push_back(op);
    after = after || std::get_if<Draw::Text>(&op) == text;
  }
  return q;
}

bool GlyphPixel(const Render::FaceChoice& f, uint8_t code, int x, int y) {
  return (f.Face->Row(code, y / f.Times) >> (15 - x / f.Times)) & 1;
}

// Whether the cell at (x, y) of the image shows the glyph of a code, and what was drawn after it.
bool Shows(const Bitmap& image, const Bitmap& background, const Render::FaceChoice& f, uint8_t code,
           int x0, int y0) {
  for (int y = 0; y < f.Height(); ++y)
    for (int x = 0; x < f.Width(); ++x)
      if (image.Get(x0 + x, y0 + y) !=
          (GlyphPixel(f, code, x, y) || background.Get(x0 + x, y0 + y)))
        return false;
  return true;
}

// The character that a cell reads as: the first code, printable ASCII before the rest, whose
// glyph (with what was drawn after it) is what the image shows; 0 for none.
uint8_t Read(const Bitmap& image, const Bitmap& background, const Render::FaceChoice& f, int x0,
             int y0) {
  for (int k = 0; k < 256; ++k) {
    const auto code = static_cast<uint8_t>((k + 32) % 256);
    if (Shows(image, background, f, code, x0, y0)) return code;
  }
  return 0;
}

// The text as the face shows it: each character as the first code with the same glyph.
std::string AsShown(const std::string& text, const Render::FaceChoice& f) {
  std::string out;
  for (const char c : text) {
    for (int k = 0; k < 256; ++k) {
      const auto code = static_cast<uint8_t>((k + 32) % 256);
      bool same = true;
      for (int row = 0; row < f.Face->Height && same; ++row)
        same = f.Face->Row(code, row) == f.Face->Row(static_cast<uint8_t>(c), row);
      if (same) {
        out += static_cast<char>(code);
        break;
      }
    }
  }
  return out;
}

TEST(Render, ChoosesTheLargestFaceThatFitsTheScaledCell) {
  struct Case {
    double CellWidth, CellHeight;
    int Width, Height;
  };
  const Case cases[] = {
      {7.2, 17.28, 7, 14},   // an 8 x 8 cell at 576 x 432
      {3.6, 12.96, 4, 6},    // a 4 x 6 cell there: a tenth of a pixel narrower still takes 4x6
      {6.3, 15.2, 6, 13},    // at 504 x 380
      {10.6, 25.4, 10, 20},  // at 848 x 636
      {5.3, 19.1, 5, 8},     // a 4 x 6 cell at 848 x 636
      {16.3, 39.2, 14, 28},  // at 1305 x 980: 7x14 twice
      {32, 76.8, 30, 65},    // 6x13 five times, larger than 10x20 three times
      {2, 3, 4, 6},          // none fits: the smallest
  };
  for (const Case& c : cases) {
    const Render::FaceChoice f = Render::FaceFor(c.CellWidth, c.CellHeight);
    EXPECT_EQ(f.Width(), c.Width) << c.CellWidth << " x " << c.CellHeight;
    EXPECT_EQ(f.Height(), c.Height) << c.CellWidth << " x " << c.CellHeight;
  }
}

// What a picture keeps of its drawing is all of it: drawn again at the screen's own size, in
// the screen's own steps, it is the framebuffer.
TEST(Render, TheDrawingKeptIsTheWholeFramebuffer) {
  for (const SamplePicture& s : SamplePictures()) {
    Kit::Reset();
    s.Draw();
    Bitmap again(640, 200);
    for (const Draw::Op& op : Screen().Drawing) Paint::Apply(again, op);
    EXPECT_TRUE(again == Screen().Pixels) << s.Name;
  }
}

// Each sample picture drawn at each size, handed to a check with its name ("... at WxH").
void ForEachRendering(const std::function<void(const SamplePicture&, const Picture&, const Size&,
                                               const std::string&, const Bitmap&)>& check) {
  for (const SamplePicture& s : SamplePictures()) {
    Kit::Reset();
    s.Draw();
    for (const Size& size : Sizes)
      check(s, Screen(), size,
            std::string(s.Name) + " at " + std::to_string(size.Width) + "x" +
                std::to_string(size.Height),
            Render::AtSize(Screen(), size.Width, size.Height));
  }
}

TEST(Render, LinesHaveTheirCounterpartsWithinAPixelOfTheScale) {
  ForEachRendering([](const SamplePicture& s, const Picture& p, const Size& size,
                      const std::string& name, const Bitmap& image) {
    ASSERT_EQ(image.Width, size.Width);
    ASSERT_EQ(image.Height, size.Height);
    const std::vector<Placed> texts = Texts(p, size);
    Bitmap screenText(640, 200), targetText(size.Width, size.Height);
    for (const Placed& t : texts) {
      for (int y = t.Screen.Y1; y <= t.Screen.Y2; ++y)
        for (int x = t.Screen.X1; x <= t.Screen.X2; ++x) screenText.Set(x, y, true);
      for (int y = t.Area.Y1; y <= t.Area.Y2; ++y)
        for (int x = t.Area.X1; x <= t.Area.X2; ++x) targetText.Set(x, y, true);
    }
    // Every lit pixel of the framebuffer outside text shows within one screen pixel of its
    // place, and every lit pixel of the image outside text stands within one of a lit one.
    int missing = 0, stray = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 640; ++x)
        if (p.Pixels.Get(x, y) && !screenText.Get(x, y) &&
            !AnyLit(image, Edge(x - 1, size.Width, 640), Edge(y - 1, size.Height, 200),
                    Edge(x + 2, size.Width, 640) - 1, Edge(y + 2, size.Height, 200) - 1)) {
          if (missing < 3) ADD_FAILURE() << name << ": nothing at " << x << "," << y;
          ++missing;
        }
    for (int y = 0; y < size.Height; ++y)
      for (int x = 0; x < size.Width; ++x)
        if (image.Get(x, y) && !targetText.Get(x, y)) {
          // The screen pixels that the target pixel covers, and their neighbours.
          const int x1 = x * 640 / size.Width, x2 = ((x + 1) * 640 - 1) / size.Width;
          const int y1 = y * 200 / size.Height, y2 = ((y + 1) * 200 - 1) / size.Height;
          if (!AnyLit(p.Pixels, x1 - 1, y1 - 1, x2 + 1, y2 + 1)) {
            if (stray < 3) ADD_FAILURE() << name << ": stray at " << x << "," << y;
            ++stray;
          }
        }
    EXPECT_EQ(missing, 0) << name;
    EXPECT_EQ(stray, 0) << name;
    if (!s.Bordered) return;
    // The window's frame: as many pixels thick as the scale has whole ones, at least one.
    const int across = std::max(1, size.Width / 640), down = std::max(1, size.Height / 200);
    int left = 0, top = 0;
    while (image.Get(left, size.Height / 2)) ++left;
    while (image.Get(Edge(8, size.Width, 640), top)) ++top;
    EXPECT_EQ(left, across) << name << ": the left line";
    EXPECT_EQ(top, down) << name << ": the top line";
  });
}

TEST(Render, EachTextReadsBackInTheFaceChosenForItsCell) {
  ForEachRendering([](const SamplePicture&, const Picture& p, const Size& size,
                      const std::string& name, const Bitmap& image) {
    for (const Placed& t : Texts(p, size)) {
      const Bitmap background = Render::AtSize(DrawnAfter(p, t.Text), size.Width, size.Height);
      const std::string& text = t.Text->Chars;
      const int n = static_cast<int>(text.size()), advance = t.Face.Width();
      // Where the glyphs stand in their area: the first place that shows them all.
      bool found = false;
      for (int y0 = t.Area.Y1; y0 + t.Face.Height() - 1 <= t.Area.Y2 && !found; ++y0)
        for (int x0 = t.Area.X1; x0 + n * advance - 1 <= t.Area.X2 && !found; ++x0) {
          bool all = true;
          for (int i = 0; i < n && all; ++i)
            all = Shows(image, background, t.Face, static_cast<uint8_t>(text[i]), x0 + i * advance,
                        y0);
          if (!all) continue;
          found = true;
          std::string read;
          for (int i = 0; i < n; ++i)
            read += static_cast<char>(Read(image, background, t.Face, x0 + i * advance, y0));
          EXPECT_EQ(read, AsShown(text, t.Face)) << name << ": \"" << text << "\"";
        }
      EXPECT_TRUE(found) << name << ": \"" << text << "\" in " << t.Face.Width() << "x"
                         << t.Face.Height();
    }
  });
}

}  // namespace
}  // namespace GraphKit
