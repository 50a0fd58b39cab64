/*
 * Take numbers a bitmap that differs from the last accepted one and writes it when there is a
 * directory. Count and Last move only after success, so a failed picture keeps its number for the
 * next try.
 */
#include "graphkit/picture_files.h"

#include <cerrno>
#include <cstdio>

#include "graphkit/png_image.h"

namespace GraphKit {

std::string PictureFileName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "picture-%03d.png", number);
  return name;
}

PictureFiles::Taken PictureFiles::Take(const Bitmap& b) {
  Taken t;
  if (HaveLast && b == Last) return t;
  t.New = true;
  t.Number = Count + 1;
  t.Name = PictureFileName(t.Number);
  if (!Dir.empty()) {
    t.Png = EncodePng(b);
    if (t.Png.empty() || !WriteFileWhole(t.Png, Dir + "/" + t.Name)) {
      t.Failed = true;
      t.Error = t.Png.empty() ? 0 : errno;
      return t;
    }
  }
  Count = t.Number;
  Last = b;
  HaveLast = true;
  return t;
}

}  // namespace GraphKit
