// Turning the kit's screen into what a terminal shows: resampling to the 4:3 shape, sixel and
// kitty-protocol images, and Unicode braille with the picture's text as characters. Pure
// functions: they return the bytes, the terminal layer writes them.
#pragma once

#include <array>
#include <string>

#include "graphkit/picture.h"

namespace GraphKit::Encode {

// The bitmap at another size: growing repeats rows and columns (nearest neighbour, so lines
// stay sharp and one bit stays one bit), shrinking ORs the source pixels of each target pixel,
// so that one-pixel lines survive. A repeated row is a copy of the row above.
Bitmap Resample(const Bitmap& src, int width, int height);

// Sixel: raster attributes, a transparent background (P2 = 1), one colour register (white)
// selected once, run-length coding, no trailing empty runs. From DCS to ST.
std::string Sixel(const Bitmap& b);

// The kitty graphics protocol: transmit-and-display of a PNG as image `id` at the cursor, in
// base64 chunks of at most 4096 bytes, quiet (q=2), the cursor left where it was (C=1); given
// a number of columns and rows, the terminal scales the image to fill those cells (c, r).
std::string KittyShow(const std::string& png, int id, int columns = 0, int rows = 0);
std::string KittyDelete(int id);

// The braille picture: the screen in cols x rows braille cells (2 x 4 dots each) drawn from
// the terminal's top-left, every line starting with a cursor move (CUP), UTF-8. The text of
// the picture is written as characters at its cells (CP866 turned into UTF-8), and its
// pixels are left out of the dots.
// A terminal in a single-byte codeset has no braille: given that codeset's glyph of every
// CP866 byte, the cells are half blocks (1 x 2 dots: the CP866 upper half, lower half and
// full block, which the Cyrillic codesets have too) and the text is written in that codeset.
std::string Braille(const Picture& p, int cols, int rows,
                    const std::array<std::string, 256>* glyphs = nullptr);
// The largest 4:3 braille picture (a cell is about twice as tall as wide) on a terminal.
void BrailleSize(int termCols, int termRows, int& cols, int& rows);

// The largest 4:3 pixel size within an area in pixels.
void PixelSize(int areaWidth, int areaHeight, int& width, int& height);

}  // namespace GraphKit::Encode
