/*
 * Reads, writes and removes files through POSIX calls, repeating reads and writes that a signal
 * interrupts. ReadFile takes a path as it is, while ReadRecordFile walks to the file through
 * OpenBelow and checks type and size on the open descriptor, so that what was checked is what is
 * read. Where a later close could replace the errno that tells the reason, it is saved and put
 * back.
 */
#include "record/plain_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "record/messages.h"

namespace Record {

// True only when the end of the file was reached; after a read error, bytes still holds what came
// before it.
bool ReadRest(int fd, std::string& bytes) {
  bytes.clear();
  char buf[65536];
  ssize_t n = 0;
  while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) bytes.append(buf, static_cast<std::size_t>(n));
  return n == 0;
}

bool ReadFile(const std::string& path, std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool read = ReadRest(fd, bytes);
  close(fd);
  return read;
}

namespace {

// The descriptor of NAME under base, each part opened without following a link; -1 with errno.
int OpenBelow(const std::string& base, const std::string& name) {
  int dir = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // For "files/data/a.txt" this opens files, then data inside it, then a.txt, holding one folder
  // descriptor at a time.
  for (std::size_t from = 0; dir >= 0;) {
    const std::size_t slash = name.find('/', from);
    const bool last = slash == std::string::npos;
    const std::string part = name.substr(from, last ? std::string::npos : slash - from);
    from = slash + 1;
    // Skips what "a//b" or "./a" leaves between slashes; the last part is opened even when empty.
    if (!last && (part.empty() || part == ".")) continue;
    // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO; the caller
    // rejects it by type afterwards.
    const int next =
        openat(dir, part.c_str(),
               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (last ? 0 : O_DIRECTORY));
    const int err = errno;
    close(dir);
    errno = err;
    if (last) return next;
    dir = next;
  }
  return -1;
}

}  // namespace

// Whole megabytes are told as such, anything else in kilobytes rounded up: 1.5 MB gives "1536 КБ",
// 1 byte "1 КБ".
std::string SizeText(std::size_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
    return std::to_string(bytes / (1024 * 1024)) + " МБ";
  return std::to_string((bytes + 1023) / 1024) + " КБ";
}

bool ReadRecordFile(const std::string& base, const std::string& name, std::size_t limit,
                    std::string& bytes, std::string& why) {
  bytes.clear();
  const int fd = OpenBelow(base, name);
  if (fd < 0) {
    why = errno == ELOOP || errno == ENOTDIR ? "это ссылка, а не файл записи" : SystemError(errno);
    return false;
  }
  struct stat st {};
  int err = 0;
  if (fstat(fd, &st) != 0) {
    err = errno;
    why = SystemError(err);
  } else if (!S_ISREG(st.st_mode)) {
    err = EINVAL;
    why = "это не обычный файл";
  } else if (static_cast<unsigned long long>(st.st_size) > limit) {
    err = EFBIG;
  } else {
    // The size told may grow while it is read: never more than the limit is taken.
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    ssize_t n = 0;
    while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)) {
      if (n < 0) continue;
      // Leaving here keeps n above zero, which is how the check after the loop tells an exceeded
      // limit from the end of the file (0) and an error (-1).
      if (bytes.size() + static_cast<std::size_t>(n) > limit) break;
      bytes.append(buf, static_cast<std::size_t>(n));
    }
    if (n > 0) err = EFBIG;
    if (n < 0) {
      err = errno;
      why = SystemError(err);
    }
  }
  if (err == EFBIG) why = "больше " + SizeText(limit);
  close(fd);
  if (err != 0) bytes.clear();
  errno = err;
  return err == 0;
}

// A write may take only part of the bytes, so the loop drops that part and goes on. Empty bytes
// still leave an empty file.
bool WriteFile(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = true;
  while (written && !bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      written = false;
    else
      bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  const int err = errno;
  // A failed close counts as a failed write, since some file systems report a write error only
  // then.
  if (close(fd) != 0) return false;
  errno = err;
  return written;
}

// A folder that cannot be opened counts as not empty.
bool IsEmptyDirectory(const std::string& dir) {
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return false;
  bool empty = true;
  while (const dirent* e = readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) empty = false;
  closedir(d);
  return empty;
}

bool MakeDirectories(const std::string& dir) {
  // The search starts at 1 to pass over a leading slash: "/a/b/c" makes "/a", "/a/b", then the
  // whole path.
  for (std::size_t slash = dir.find('/', 1); slash != std::string::npos;
       slash = dir.find('/', slash + 1))
    if (mkdir(dir.substr(0, slash).c_str(), 0777) != 0 && errno != EEXIST) return false;
  return mkdir(dir.c_str(), 0777) == 0 || errno == EEXIST;
}

void RemoveTree(const std::string& dir) {
  // FTW_DEPTH visits a folder after its contents, as remove deletes only empty folders. A failed
  // removal stops the walk.
  nftw(
      dir.c_str(),
      [](const char* path, const struct stat*, int, FTW*) { return std::remove(path); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

}  // namespace Record
