// Turning the kit's screen into images for a terminal: scaling to the 4:3 shape, sixel and
// kitty-protocol images. Pure functions: they return the bytes, the terminal layer writes them.
#pragma once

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

// The largest 4:3 pixel size within an area in pixels.
void PixelSize(int areaWidth, int areaHeight, int& width, int& height);

}  // namespace GraphKit::Encode
