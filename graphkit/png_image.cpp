/*
 * Turns bitmaps into PNG bytes and back in memory, and writes byte strings to disk. EncodePng
 * drives libpng row by row while Append gathers the output in a string; a libpng error jumps back
 * into EncodePng, which then returns an empty string. DecodePng uses libpng's simplified reading
 * calls, which report errors by their return value. Both take their calls from PngLibrary::Load
 * and fail when it has none.
 */
#include "graphkit/png_image.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "graphkit/png_library.h"

namespace GraphKit {

namespace {

// Append reaches libpng through this pointer, so EncodePng sets it before any writing starts.
const PngLibrary::Calls* Png = nullptr;

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(Png->GetIOPtr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

}  // namespace

namespace {

// Kept apart from the setjmp frame, so that no local of that frame changes after it.
void WriteImage(png_structp png, png_infop info, const Bitmap& b) {
  Png->SetIhdr(png, info, b.Width, b.Height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  Png->WriteInfo(png, info);
  // Rounded up to whole bytes: a width of 10 needs 2.
  std::vector<png_byte> row((b.Width + 7) / 8);
  for (int y = 0; y < b.Height; ++y) {
    // Bits are only ever set below, so the previous row must be cleared first. The leftmost pixel
    // is the top bit: x = 10 sets 0x20 in byte 1.
    std::fill(row.begin(), row.end(), 0);
    for (int x = 0; x < b.Width; ++x)
      if (b.Get(x, y)) row[x / 8] |= static_cast<png_byte>(0x80 >> (x % 8));
    Png->WriteRow(png, row.data());
  }
  Png->WriteEnd(png, nullptr);
}

}  // namespace

std::string EncodePng(const Bitmap& b) {
  Png = PngLibrary::Load();
  if (Png == nullptr) return {};
  std::string out;
  png_structp png = Png->CreateWriteStruct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return {};
  png_infop info = Png->CreateInfoStruct(png);
  // png_jmpbuf, through the loaded library.
  if (info == nullptr || setjmp(*Png->SetLongjmpFn(png, std::longjmp, sizeof(std::jmp_buf)))) {
    // Also reached by the jump out of a failed libpng call; whatever out had gathered is dropped.
    Png->DestroyWriteStruct(&png, &info);
    return {};
  }
  Png->SetWriteFn(png, &out, Append, NoFlush);
  WriteImage(png, info, b);
  Png->DestroyWriteStruct(&png, &info);
  return out;
}

bool SavePng(const Bitmap& b, const std::string& path) {
  const std::string data = EncodePng(b);
  return !data.empty() && WriteFileWhole(data, path);
}

const char* PngLibraryName() {
  return PROBLAB_LIBPNG_SONAME;
}

bool PngLibraryLoads() {
  return PngLibrary::Load() != nullptr;
}

bool WriteFileWhole(const std::string& data, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // Kept at once, since fclose may change errno. The close is checked too, because buffered bytes
  // may fail to reach the disk only then.
  const int writeError = errno;
  if (std::fclose(f) != 0 || !written) {
    // The caller tells why: the error of the write (or of the close), not of the removal.
    const int error = written ? errno : writeError;
    std::remove(path.c_str());
    errno = error;
    return false;
  }
  return true;
}

bool DecodePng(std::string_view bytes, Bitmap& b) {
  const PngLibrary::Calls* png = PngLibrary::Load();
  if (png == nullptr) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png->ImageBeginReadFromMemory(&image, bytes.data(), bytes.size())) return false;
  // Asks libpng for one grey byte a pixel, whatever format the image has.
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> grey(PNG_IMAGE_SIZE(image));
  if (!png->ImageFinishRead(&image, nullptr, grey.data(), 0, nullptr)) {
    png->ImageFree(&image);
    return false;
  }
  // Assigned only after the whole image was read, so a failure leaves the caller's bitmap as it
  // was.
  b = Bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  for (int y = 0; y < b.Height; ++y)
    for (int x = 0; x < b.Width; ++x)
      b.Set(x, y, grey[static_cast<std::size_t>(y) * b.Width + x] >= 128);
  return true;
}

}  // namespace GraphKit
