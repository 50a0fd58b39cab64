/*
 * Makes the folders of a session and gives access to the files in them. MakeSessionPlace creates
 * the folder and copies the variant files in with CopyFile; ResultFiles later walks a work folder
 * with List, and OpenInside opens one file by its relative path. The last two share MaxDepth, so a
 * listed file is never too deep to open. Entries are reached through the descriptor of an open
 * folder and links among them are not followed.
 */
#include "serve/session_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "runtime/local_time.h"

namespace Serve {

namespace {

constexpr off_t MaxVariantBytes = 1 << 20;
constexpr int MaxVariantFiles = 64;
// Folders that may stand above a file: a/b/c/f is listed and opened, a/b/c/d/f is neither.
constexpr int MaxDepth = 3;
constexpr std::size_t MaxListed = 256;

bool CopyFile(int fromDir, const char* name, const std::string& to) {
  const int in = openat(fromDir, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return false;
  // O_EXCL makes an existing target a failure instead of overwriting it.
  const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool ok = out >= 0;
  char buffer[65536];
  for (ssize_t n; ok && (n = read(in, buffer, sizeof buffer)) > 0;)
    ok = write(out, buffer, static_cast<std::size_t>(n)) == n;
  close(in);
  // Some write errors are reported only by close, so its result counts too.
  if (out >= 0 && close(out) != 0) ok = false;
  return ok;
}

// Takes over dirFd: closedir closes it, or the close below when fdopendir fails.
void List(int dirFd, const std::string& prefix, int depth, std::vector<std::string>& out) {
  DIR* d = fdopendir(dirFd);
  if (d == nullptr) {
    close(dirFd);
    return;
  }
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    // Once 256 files are found the rest are passed over; which ones remain depends on the order of
    // readdir.
    if (name == "." || name == ".." || out.size() >= MaxListed) continue;
    struct stat st {};
    if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode)) {
      out.push_back(prefix + name);
    } else if (S_ISDIR(st.st_mode) && depth < MaxDepth) {
      // O_NOFOLLOW is needed again, as the entry may have been replaced by a link since fstatat.
      const int sub = openat(dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub >= 0) List(sub, prefix + name + "/", depth + 1, out);
    }
  }
  closedir(d);
}

}  // namespace

std::string SessionsRoot(const std::string& serverDir) {
  return serverDir + "/sessions";
}

std::optional<SessionPlace> MakeSessionPlace(const std::string& serverDir, const std::string& work,
                                             const std::string& id, std::string& error) {
  const std::string root = SessionsRoot(serverDir);
  // EEXIST is the usual case after the first session.
  if (mkdir(root.c_str(), 0750) != 0 && errno != EEXIST) {
    error = root + ": " + std::strerror(errno);
    return std::nullopt;
  }
  SessionPlace p;
  const std::string started = Dates::Local(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
  // Work lab1 with id 1a2b3c4d5e gives lab1-20260101-100000-1a2b3c4d.
  p.Dir = root + "/" + work + "-" + started + "-" + id.substr(0, 8);
  p.WorkDir = p.Dir + "/work";
  p.RecordDir = p.Dir + "/record";
  // Here an existing folder is an error, so two sessions never share one.
  if (mkdir(p.Dir.c_str(), 0750) != 0 || mkdir(p.WorkDir.c_str(), 0750) != 0) {
    error = p.Dir + ": " + std::strerror(errno);
    return std::nullopt;
  }
  const int from = open(serverDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* d = from >= 0 ? fdopendir(from) : nullptr;
  if (d == nullptr) {
    if (from >= 0) close(from);
    error = serverDir + ": " + std::strerror(errno);
    return std::nullopt;
  }
  int copied = 0;
  while (dirent* e = readdir(d)) {
    struct stat st {};
    if (e->d_name[0] == '.' || fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
      continue;
    // The sessions folder lies in the same directory but is not a regular file, so it is not
    // copied into itself.
    if (!S_ISREG(st.st_mode) || st.st_size > MaxVariantBytes || copied == MaxVariantFiles) continue;
    if (!CopyFile(dirfd(d), e->d_name, p.WorkDir + "/" + e->d_name)) {
      error = p.WorkDir + "/" + e->d_name + ": " + std::strerror(errno);
      closedir(d);
      return std::nullopt;
    }
    ++copied;
  }
  closedir(d);
  return p;
}

// A folder that cannot be opened gives an empty list, the same as one without files.
std::vector<std::string> ResultFiles(const std::string& workDir) {
  std::vector<std::string> out;
  const int fd = open(workDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) List(fd, "", 0, out);
  std::sort(out.begin(), out.end());
  return out;
}

int OpenInside(const std::string& dir, const std::string& relative) {
  if (relative.empty() || relative.size() > 1024) return -1;
  int at = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::size_t start = 0;
  for (int depth = 0; at >= 0; ++depth) {
    const std::size_t slash = relative.find('/', start);
    const std::string part = relative.substr(start, slash - start);
    const bool last = slash == std::string::npos;
    int next = -1;
    // Refusing empty parts also refuses absolute paths, as "/x" begins with one. O_NONBLOCK keeps
    // the open of a named pipe from waiting for a writer.
    if (!part.empty() && part != "." && part != ".." && depth <= MaxDepth)
      next = openat(at, part.c_str(),
                    O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK : O_DIRECTORY));
    // Only one level is held open at a time; a failed step leaves at negative, which ends the
    // loop.
    close(at);
    if (next < 0 || !last) {
      at = next;
      start = slash + 1;
      continue;
    }
    struct stat st {};
    // The check is made on the opened descriptor, so the file cannot be exchanged between check
    // and use.
    if (fstat(next, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(next);
      return -1;
    }
    // The caller now owns the descriptor and must close it.
    return next;
  }
  return -1;
}

}  // namespace Serve
