// A bitmap as a PNG image: one bit a pixel, grey, lit pixels white on black.
#pragma once

#include <string>

#include "graphkit/picture.h"

namespace GraphKit {

std::string EncodePng(const Bitmap& b);  // empty when libpng fails
// Writes the file whole; false (and no file left behind) when it cannot be written.
bool SavePng(const Bitmap& b, const std::string& path);

}  // namespace GraphKit
