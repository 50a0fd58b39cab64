// libpng, loaded when the first picture is encoded or read back: most runs save no picture, and
// a program that maps libpng and zlib at start pays for them in start-up time and memory every
// run.
#pragma once

#include <png.h>

namespace GraphKit::PngLibrary {

// The libpng calls the encoder and the decoder make.
struct Calls {
  decltype(&png_create_write_struct) CreateWriteStruct;
  decltype(&png_create_info_struct) CreateInfoStruct;
  decltype(&png_destroy_write_struct) DestroyWriteStruct;
  decltype(&png_set_longjmp_fn) SetLongjmpFn;
  decltype(&png_set_write_fn) SetWriteFn;
  decltype(&png_get_io_ptr) GetIOPtr;
  decltype(&png_set_IHDR) SetIhdr;
  decltype(&png_write_info) WriteInfo;
  decltype(&png_write_row) WriteRow;
  decltype(&png_write_end) WriteEnd;
  decltype(&png_image_begin_read_from_memory) ImageBeginReadFromMemory;
  decltype(&png_image_finish_read) ImageFinishRead;
  decltype(&png_image_free) ImageFree;
};

// The calls, or nullptr when the library cannot be loaded (the encoder and the decoder then
// fail as they do when libpng fails).
const Calls* Load();

}  // namespace GraphKit::PngLibrary
