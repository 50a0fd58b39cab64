// Drawing on the kit's screen: each operation is rasterized on the framebuffer and kept in the
// picture's drawing, so that a presenter can draw the same picture again at its own size.
#pragma once

#include <cstdint>

#include "graphkit/picture.h"
#include "graphkit/raster.h"

namespace GraphKit::Paint {

// An operation as the kit rasterizes it on the 640 x 200 screen.
void Apply(Bitmap& b, const Draw::Op& op);
// Onto the kit's screen. Text that goes on where the last text of the same kind ended joins it,
// so that standard output written a character at a time stays one piece.
void Add(Draw::Op op);

void Line(double x1, double y1, double x2, double y2, uint8_t pattern, const Raster::Rect& clip);
void Outline(const Raster::Rect& box, uint8_t pattern, const Raster::Rect& clip);
void Fill(const Raster::Rect& box, const Raster::Rect& clip, bool on = true);

}  // namespace GraphKit::Paint
