// A bitmap as a PNG image: one bit a pixel, grey, lit pixels white on black; and back.
#pragma once

#include <string>
#include <string_view>

#include "graphkit/picture.h"

namespace GraphKit {

std::string EncodePng(const Bitmap& b);  // empty when libpng fails
// Writes the file whole; false (and no file left behind) when it cannot be written.
bool SavePng(const Bitmap& b, const std::string& path);
// The file name of the libpng that pictures are encoded with, and whether it can be loaded.
const char* PngLibraryName();
bool PngLibraryLoads();
bool WriteFileWhole(const std::string& bytes, const std::string& path);  // errno tells why not
// A PNG image read back as a bitmap, a pixel lit where the image is brighter than mid-grey;
// false when the bytes are no PNG image.
bool DecodePng(std::string_view bytes, Bitmap& b);

}  // namespace GraphKit
