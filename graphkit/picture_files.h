// The pictures of a run as numbered PNG files, DIR/picture-001.png, picture-002.png, ...: a
// picture is taken when it differs from the last one taken. PROBLAB_PICTURES and the record of
// a session keep their pictures this way; a replay takes them alike without writing files.
#pragma once

#include <string>

#include "graphkit/picture.h"

namespace GraphKit {

// "picture-NNN.png"
std::string PictureFileName(int number);

class PictureFiles {
 public:
  // An empty directory writes no files: the pictures are only numbered.
  explicit PictureFiles(std::string dir) : Dir(std::move(dir)) {}

  struct Taken {
    bool New = false;     // the picture differs from the last one taken
    bool Failed = false;  // it could not be written; it is tried again at the next call
    int Error = 0;        // why: the errno of the write, or 0 when it could not be encoded
    int Number = 0;       // 1, 2, ...
    std::string Name;     // picture-NNN.png
    std::string Png;      // the file's bytes (when a directory is given)
  };
  Taken Take(const Bitmap& b);
  const std::string& Directory() const { return Dir; }

 private:
  std::string Dir;
  int Count = 0;
  bool HaveLast = false;
  Bitmap Last;
};

}  // namespace GraphKit
