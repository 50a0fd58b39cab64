// Pictures read back with libpng itself, apart from the graphics kit's own reader, so that a
// test of what was saved does not take the kit's word for it. A pixel is lit where the image
// is brighter than mid-grey; an image that is no PNG gives an empty bitmap.
#pragma once

#include <filesystem>
#include <string>

#include "graphkit/picture.h"

namespace ProgramRun {

// With the bit depth and colour type of its header (PNG_COLOR_TYPE_GRAY is 0).
GraphKit::Bitmap ReadPng(const std::string& bytes, int& depth, int& colourType);
GraphKit::Bitmap ReadPng(const std::string& bytes);
GraphKit::Bitmap ReadPngFile(const std::filesystem::path& path, int& depth, int& colourType);
GraphKit::Bitmap ReadPngFile(const std::filesystem::path& path);

}  // namespace ProgramRun
