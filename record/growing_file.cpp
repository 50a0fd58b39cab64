/*
 * Writes a file as a lasting part plus a replaceable tail, using explicit offsets instead of the
 * file position. Grown is where the tail starts, and Size is the length the last successful Flush
 * left.
 */
#include "record/growing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Record {

namespace {

bool WriteAt(int fd, std::string_view bytes, off_t at) {
  // pwrite may take only part of the bytes, so the loop goes on from where it stopped; an
  // interrupted call is repeated.
  while (!bytes.empty()) {
    const ssize_t n = pwrite(fd, bytes.data(), bytes.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    at += n;
  }
  return true;
}

}  // namespace

GrowingFile::~GrowingFile() {
  if (Fd >= 0) close(Fd);
}

bool GrowingFile::Create(const std::string& path) {
  Fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  return Fd >= 0;
}

void GrowingFile::Reserve(off_t bytes) const {
  if (Fd >= 0) [[maybe_unused]]
    const int r = fallocate(Fd, FALLOC_FL_KEEP_SIZE, 0, bytes);
}

bool GrowingFile::Flush(std::string_view grown, std::string_view tail) {
  if (Fd < 0) return false;
  if (!WriteAt(Fd, grown, Grown)) return false;
  // Grown moves before the tail is written, so after a failed tail the grown bytes still count as
  // written and must not be passed again.
  Grown += static_cast<off_t>(grown.size());
  const off_t end = Grown + static_cast<off_t>(tail.size());
  if (!WriteAt(Fd, tail, Grown)) return false;
  // Cut only what an older, longer tail left behind.
  if (end < Size && ftruncate(Fd, end) != 0) return false;
  // With Grown at 3, a tail "c" makes Size 4; an empty flush next gives end 3 and cuts that byte.
  Size = end;
  return true;
}

void GrowingFile::AppendFromSignal(const char* text, std::size_t size) const {
  if (Fd < 0) return;
  [[maybe_unused]] const ssize_t n = pwrite(Fd, text, size, Grown);
  [[maybe_unused]] const int r = ftruncate(Fd, Grown + static_cast<off_t>(size));
}

}  // namespace Record
