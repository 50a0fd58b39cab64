// The pieces of text of a picture as the text layout places them: the kit's runs (with the
// symbol that leads a run), the symbols drawn alone by a text, and what standard output wrote;
// each with its own place in cells, its tick's row or column, and the legend it belongs to.
#pragma once

#include <vector>

#include "graphkit/picture.h"
#include "graphsession/text_layout.h"

namespace GraphKit::TextLayout {

struct Label {
  Kind What = Kind::Text;
  int Row = 0, Col = 0;  // its own place: of its first character
  int TickRow = 0, TickCol = 0;
  std::vector<CellChar> Chars;
  int LeftPixel = 0;  // where it starts on the screen, which the lines of a legend share
  int Legend = -1;
};

// The pieces in the order of placing: headers, y labels, x labels, messages, legends (their
// lines one after the other), other texts; each kind in drawing order.
std::vector<Label> Labels(const Picture& p, const Mapping& m);

}  // namespace GraphKit::TextLayout
