// The picture as text: Unicode braille cells (2 x 4 dots each), or half blocks (1 x 2 dots)
// in a terminal whose single-byte codeset has no braille, with the picture's text and plot
// symbols as real characters. A character is many times wider than the 4 x 6 font, so each
// piece of text is placed where it fits: near its own place, never over or against another
// piece, never over a line of the frame. Pure: the result is the bytes to write.
#pragma once

#include <array>
#include <string>

#include "graphkit/picture.h"
#include "graphsession/text_layout.h"

namespace GraphKit::Encode {

// The picture in cols x rows cells drawn from the terminal's top-left, every line starting
// with a cursor move (CUP), in UTF-8; given the glyph of every CP866 byte in a single-byte
// codeset, in half blocks (the CP866 upper half, lower half and full block) and that codeset.
std::string Braille(const Picture& p, int cols, int rows,
                    const std::array<std::string, 256>* glyphs = nullptr);
// The cells of the text picture before they are written: where the drawing's long lines and
// dots fall, the characters of its text and symbols, and how its text was placed.
struct TextCells {
  TextLayout::Grid Grid;
  Bitmap Dots;  // across x down dots a cell: 2 x 4 in braille, 1 x 2 in half blocks
  TextLayout::Report Layout;
};
TextCells Cells(const Picture& p, int cols, int rows, bool halfBlocks);
// The largest 4:3 braille picture (a cell is about twice as tall as wide) on a terminal.
void BrailleSize(int termCols, int termRows, int& cols, int& rows);

}  // namespace GraphKit::Encode
