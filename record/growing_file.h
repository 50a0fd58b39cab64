// A file of the record written as the work goes: a part that only grows, and after it a tail
// that every flush writes anew (the line still being written, the closing of a page), so that
// the file on the disk is whole after every flush, whenever the work stops.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace Record {

class GrowingFile {
 public:
  GrowingFile() = default;
  GrowingFile(const GrowingFile&) = delete;
  GrowingFile& operator=(const GrowingFile&) = delete;
  ~GrowingFile();

  // Creates the file; false when it exists or cannot be created.
  bool Create(const std::string& path);
  // Keeps room on the disk for bytes more, without making the file longer, so that its last
  // lines can still be written when the disk fills up (where the file system can).
  void Reserve(off_t bytes) const;
  // Appends grown after what has grown so far, then writes tail after it and cuts the file
  // there; false when the file could not be written.
  bool Flush(std::string_view grown, std::string_view tail = {});
  // Async-signal-safe: the text after what has grown so far (the tail is overwritten).
  void AppendFromSignal(const char* text, std::size_t size) const;

 private:
  int Fd = -1;
  off_t Grown = 0;
  off_t Size = 0;
};

}  // namespace Record
