// The larger faces of the kit, for text drawn at a terminal's own pixel size: each glyph in its
// font's own cell (the advance by the line height), one CP866 code a glyph. A row is one 16-bit
// word, bit 15 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace GraphKit::Fonts {

struct Face {
  int Width = 0, Height = 0;
  const uint16_t* Rows = nullptr;  // 256 glyphs of Height rows each
  uint16_t Row(uint8_t code, int row) const { return Rows[code * Height + row]; }
};
extern const std::array<Face, 6> Faces;  // from the smallest up

}  // namespace GraphKit::Fonts
