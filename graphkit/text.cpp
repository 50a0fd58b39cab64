// Text at a pixel position or a world point, with the escape-symbol sequence.
#include <algorithm>
#include <cmath>

#include "graphkit/kit_state.h"

namespace GraphKit {
namespace Kit {

// Goes through the text byte by byte, adding a draw command for each character or symbol and
// recording the same in Runs and Symbols, from which the Braille encoder builds its labels. A run
// has one cell width throughout, so a symbol has to end it.
void DrawTextAt(int x, int y, int scale, std::string_view text, const Raster::Rect& clip,
                TextRole role) {
  scale = std::max(1, scale);
  const Raster::Font font = scale == 1 ? Raster::Font::Small4x6 : Raster::Font::Large8x8;
  // Scales 1 and 2 both give 1, as the font itself changes between them; scale 3 doubles the large
  // font.
  const int enlarge = std::max(1, scale - 1);
  const int cellWidth = Raster::FontWidth(font) * enlarge;
  const int cellHeight = Raster::FontHeight(font) * enlarge;
  Picture& screen = Screen();
  TextRun run{x, y, cellWidth, cellHeight, {}, role};
  auto endRun = [&] {
    if (!run.Text.empty()) screen.Runs.push_back(run);
    run = TextRun{x, y, cellWidth, cellHeight, {}, role};
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<uint8_t>(text[i]);
    if (c == 27 && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
      // Escape, the symbol's code, and "@" with its scale when given.
      const int code = text[i + 1] - '0';
      int symbolScale = scale;
      i += 1;
      // Without a digit after it, "@" stays in the text and is drawn. A digit 0 counts as scale 1.
      if (i + 2 < text.size() && text[i + 1] == '@' && text[i + 2] >= '0' && text[i + 2] <= '9') {
        symbolScale = std::max(1, text[i + 2] - '0');
        i += 2;
      }
      endRun();
      const int width = std::max(cellWidth, Raster::SymbolWidth(symbolScale) + 2);
      const int centreX = x + width / 2, centreY = y + (cellHeight - 1) / 2;
      Paint::Add(Draw::Symbol{centreX, centreY, code, symbolScale, clip});
      if (code != 0 && clip.Contains(centreX, centreY))  // code 0 draws nothing
        screen.Symbols.push_back({centreX, centreY, code, symbolScale, true, x, x + width, y});
      x += width;
      // endRun took x before the symbol's advance. The new run must start at the symbol's right
      // edge, since the encoder joins the two where Right equals the run's X.
      run.X = x;
      continue;
    }
    if (c == 27) continue;  // an escape without a symbol code draws nothing
    Paint::Add(Draw::Text{x, y, scale == 1, enlarge, false, role,
                          std::string(1, static_cast<char>(c)), clip});
    run.Text.push_back(static_cast<char>(c));
    x += cellWidth;
  }
  endRun();
}

}  // namespace Kit

void DrawText(int x, int y, int scale, std::string_view text) {
  Kit::DrawTextAt(x, y, scale, text, Raster::WholeScreen);
}

// Clips to the window's rectangle, whereas DrawText may draw anywhere on the screen.
void DrawTextW(Real x, Real y, int scale, std::string_view text) {
  const Raster::Rect& area = Kit::WindowRect();
  Kit::DrawTextAt(Kit::ToPixel(Kit::MapX(x, area)), Kit::ToPixel(Kit::MapY(y, area)), scale, text,
                  area);
}

}  // namespace GraphKit
