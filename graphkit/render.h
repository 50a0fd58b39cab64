// A picture drawn again at another pixel size from what it is made of (its drawing), instead of
// the framebuffer scaled: every coordinate mapped from the 640 x 200 screen, lines at least one
// pixel and as thick as the scale asks, hatching at its scaled spacing, and text in the largest
// face of the kit's set that fits the scaled character cell. One colour, as the framebuffer.
#pragma once

#include "graphkit/font_faces.h"
#include "graphkit/picture.h"

namespace GraphKit::Render {

Bitmap AtSize(const Picture& p, int width, int height);

// The size at which a record's report shows a picture: crisp when printed on A4.
inline constexpr int ReportWidth = 1280, ReportHeight = 960;

// The face that the text of a character cell so many target pixels wide and high is drawn in:
// the largest one that fits (a cell a fraction of a pixel narrower still takes it), each of its
// pixels drawn Times x Times. The smallest face where none fits.
struct FaceChoice {
  const Fonts::Face* Face = nullptr;
  int Times = 1;
  int Width() const { return Face->Width * Times; }
  int Height() const { return Face->Height * Times; }
};
FaceChoice FaceFor(double cellWidth, double cellHeight);

}  // namespace GraphKit::Render
