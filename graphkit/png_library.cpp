/*
 * Opens libpng at run time and looks up each call by name into one table. The first Load does the
 * work; later ones get the same answer, a failure included.
 */
#include "graphkit/png_library.h"

#include <dlfcn.h>

namespace GraphKit::PngLibrary {

namespace {

// F comes from the field being filled, so the address takes the type png.h declares. A missing
// name gives false and ends the chain in Open.
template <typename F>
bool Bind(void* library, const char* name, F& call) {
  call = reinterpret_cast<F>(dlsym(library, name));
  return call != nullptr;
}

const Calls* Open() {
  // The library of the version the encoder was compiled against, never another one.
  void* library = dlopen(PROBLAB_LIBPNG_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  static Calls calls;
  const bool bound =
      Bind(library, "png_create_write_struct", calls.CreateWriteStruct) &&
      Bind(library, "png_create_info_struct", calls.CreateInfoStruct) &&
      Bind(library, "png_destroy_write_struct", calls.DestroyWriteStruct) &&
      Bind(library, "png_set_longjmp_fn", calls.SetLongjmpFn) &&
      Bind(library, "png_set_write_fn", calls.SetWriteFn) &&
      Bind(library, "png_get_io_ptr", calls.GetIOPtr) &&
      Bind(library, "png_set_IHDR", calls.SetIhdr) &&
      Bind(library, "png_write_info", calls.WriteInfo) &&
      Bind(library, "png_write_row", calls.WriteRow) &&
      Bind(library, "png_write_end", calls.WriteEnd) &&
      Bind(library, "png_image_begin_read_from_memory", calls.ImageBeginReadFromMemory) &&
      Bind(library, "png_image_finish_read", calls.ImageFinishRead) &&
      Bind(library, "png_image_free", calls.ImageFree);
  // All or nothing: callers test only this pointer, never the single entries. The library stays
  // open, so the entries remain valid.
  return bound ? &calls : nullptr;
}

}  // namespace

const Calls* Load() {
  static const Calls* const calls = Open();
  return calls;
}

}  // namespace GraphKit::PngLibrary
