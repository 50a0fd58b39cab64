/*
 * Wraps the POSIX file calls a class folder needs and turns their failures into messages.
 * SystemError reads errno at the moment it is called, so callers use it before a close or unlink
 * that could change errno, or put the saved value back first.
 */
#include "class/folder_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/cp866.h"

namespace Class {

namespace {

// "a/b" gives "a" and "b" gives "."; "/b" needs its own case, since cutting before the slash would
// leave an empty path.
std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAllTo(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    // write may take fewer bytes than asked, so the loop continues from done. An interrupted call
    // is repeated, and a result of 0 counts as failure, so the loop cannot spin.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string Quoted(const std::string& path) {
  return "\"" + Cp866::FromLocale(path) + "\"";
}

std::string SystemError(const std::string& path) {
  return Quoted(path) + ": " + Cp866::FromLocale(std::strerror(errno));
}

bool MakeFolder(const std::string& path, std::string& error) {
  if (mkdir(path.c_str(), 0777) == 0) return true;
  struct stat st {};
  // lstat does not follow links, so a symbolic link to a folder is not accepted as the folder.
  if (errno == EEXIST && lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  // Makes the message say that the path is not a directory, rather than that it exists.
  if (errno == EEXIST) errno = ENOTDIR;
  error = SystemError(path);
  return false;
}

bool ReadWhole(const std::string& path, std::string& text, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = SystemError(path);
    return false;
  }
  text.clear();
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = SystemError(path);
      close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // Checked after each piece, so an endless file is given up at most one buffer past the limit.
    if (text.size() > LargestReadFile) {
      error = Quoted(path) + std::string(": файл больше 4 МиБ, это не список класса"_cp866);
      close(fd);
      return false;
    }
  }
  close(fd);
  return true;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) {
  // The new file lies beside the target because rename works only within one filesystem. mkostemp
  // writes the name it chose into this string, which the later calls use.
  std::string temporary = path + ".new-XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);  // mode 0600
  if (fd < 0) {
    error = SystemError(temporary);
    return false;
  }
  // Flushed before the rename, or a crash could leave the path naming a file whose bytes never
  // reached the disk.
  const bool written = WriteAllTo(fd, bytes) && fsync(fd) == 0;
  // close may change errno, so the value from a failed write or flush is kept for the message.
  const int writeErrno = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    if (!written) errno = writeErrno;
    error = SystemError(temporary);
    unlink(temporary.c_str());
    return false;
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    error = SystemError(path);
    unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk only with its folder.
  const std::string parent = ParentOf(path);
  const int dirFd = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

}  // namespace Class
