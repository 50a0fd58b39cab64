// The kit's fonts, one glyph per CP866 code, compiled in: 8 x 8 for standard output and the
// larger text, 4 x 6 for small labels. A row is one byte, bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace GraphKit::Fonts {
extern const std::array<std::array<uint8_t, 8>, 256> Glyphs8x8;
extern const std::array<std::array<uint8_t, 6>, 256> Glyphs4x6;
}  // namespace GraphKit::Fonts
