// A picture as the page shows it: drawn again from what it is made of at the report's size
// (1280 x 960, graphkit/render.h), so that it prints crisp across an A4 page, one bit a pixel
// like the framebuffer. The record keeps it beside the 640 x 200 picture that a replay
// compares; a replay draws its own for its page, and reads the recorded one never.
#pragma once

#include <string>

#include "graphkit/picture.h"

namespace Record {

// "picture-NNN-1280x960.png", beside "picture-NNN.png"
std::string PrintedPictureName(int number);
// The PNG file's bytes; empty when libpng fails.
std::string PrintedPicturePng(const GraphKit::Picture& picture);

}  // namespace Record
