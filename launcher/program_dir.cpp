/*
 * Reads the link /proc/self/exe, cuts the file name off it, and then adds the build-time folder
 * and the program name as plain text, without asking the disk whether the result exists. When the
 * link cannot be read, an empty folder comes back and ProgramPath stops there, because Joined
 * looks at the folder's last character and last slash and so needs a non-empty absolute path.
 */
#include "launcher/program_dir.h"

#include <limits.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace Launcher {

namespace {

// folder + "/" + relative, its "." and ".." taken lexically: the folder is free of symbolic
// links, so "/usr/bin/../libexec" is "/usr/libexec".
std::string Joined(std::string folder, std::string_view relative) {
  for (std::size_t start = 0; start <= relative.size();) {
    std::size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    const std::string_view part = relative.substr(start, end - start);
    if (part == "..") {
      const std::size_t slash = folder.rfind('/');
      // The root keeps its slash: ".." takes "/usr/bin" to "/usr", "/usr" to "/", and leaves "/"
      // as it is.
      folder.resize(slash == 0 ? 1 : slash);
    } else if (!part.empty() && part != ".") {
      if (folder.back() != '/') folder += '/';
      folder += part;
    }
    start = end + 1;
  }
  return folder;
}

}  // namespace

std::string OwnFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  const std::string self(buffer, static_cast<std::size_t>(n));
  const std::size_t slash = self.rfind('/');
  return slash == std::string::npos ? std::string() : self.substr(0, slash == 0 ? 1 : slash);
}

std::string ProgramPath(const std::string& program) {
  const std::string folder = OwnFolder();
  if (folder.empty()) return {};
  return Joined(Joined(folder, PROBLAB_PROGRAM_DIR_FROM_LAUNCHER), program);
}

}  // namespace Launcher
