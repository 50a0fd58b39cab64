/*
 * Decodes PNG bytes into a one-bit bitmap and reports the depth and colour type stored in the
 * header. The bytes are read twice: libpng's simplified reader first accepts them and later
 * converts the pixels to grey, and in between the full reader goes over the header alone. The
 * other overloads end in the one that does this work.
 */
#include "testsupport/png_file.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "testsupport/scratch_dir.h"

namespace ProgramRun {

namespace {

// The header's depth and colour type, which the simplified reader does not give.
void ReadHeader(const std::string& bytes, int& depth, int& colourType) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  struct Reader {
    const std::string* Bytes;
    std::size_t At;
  } reader{&bytes, 0};
  // libpng asks for the bytes in order; At remembers how far the string has been handed out.
  png_set_read_fn(png, &reader, [](png_structp p, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(p));
    std::memcpy(out, r->Bytes->data() + r->At, n);
    r->At += n;
  });
  png_read_info(png, info);
  depth = png_get_bit_depth(png, info);
  colourType = png_get_color_type(png, info);
  png_destroy_read_struct(&png, &info, nullptr);
}

}  // namespace

GraphKit::Bitmap ReadPng(const std::string& bytes, int& depth, int& colourType) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Refused bytes return here before ReadHeader runs, so depth and colourType keep what the caller
  // put in them.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  ReadHeader(bytes, depth, colourType);
  // The format is set before PNG_IMAGE_SIZE, which computes from it: one byte a pixel, so 640 x
  // 200 needs 128000 bytes.
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> grey(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr)) return {};
  GraphKit::Bitmap b(static_cast<int>(image.width), static_cast<int>(image.height));
  // Rows lie one after another without padding, as the stride of 0 asked for. A grey of 128 stays
  // dark and 129 is lit.
  for (int y = 0; y < b.Height; ++y)
    for (int x = 0; x < b.Width; ++x)
      b.Set(x, y,
            grey[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.Width) +
                 static_cast<std::size_t>(x)] > 128);
  return b;
}

GraphKit::Bitmap ReadPng(const std::string& bytes) {
  int depth = 0, colourType = -1;
  return ReadPng(bytes, depth, colourType);
}

GraphKit::Bitmap ReadPngFile(const std::filesystem::path& path, int& depth, int& colourType) {
  return ReadPng(ReadAll(path), depth, colourType);
}

GraphKit::Bitmap ReadPngFile(const std::filesystem::path& path) {
  return ReadPng(ReadAll(path));
}

}  // namespace ProgramRun
