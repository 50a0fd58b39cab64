#include "launcher/program_dir.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace Launcher {

namespace {

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

// argv[0] as a shell found it: a path when it holds a slash, else the first PATH entry that has
// an executable of that name.
std::string FromArgv0(const char* argv0) {
  if (argv0 == nullptr || *argv0 == '\0') return {};
  if (std::strchr(argv0, '/') != nullptr) return RealPath(argv0);
  const char* path = std::getenv("PATH");
  std::string entries = path != nullptr ? path : "";
  for (std::size_t start = 0; start <= entries.size();) {
    std::size_t end = entries.find(':', start);
    if (end == std::string::npos) end = entries.size();
    const std::string dir = end > start ? entries.substr(start, end - start) : ".";
    const std::string candidate = dir + "/" + argv0;
    if (access(candidate.c_str(), X_OK) == 0) return RealPath(candidate);
    start = end + 1;
  }
  return {};
}

}  // namespace

std::string OwnFolder(const char* argv0) {
  std::string self;
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n > 0) self.assign(buffer, static_cast<std::size_t>(n));
  if (self.empty()) self = FromArgv0(argv0);
  const std::size_t slash = self.rfind('/');
  return slash == std::string::npos ? std::string() : self.substr(0, slash == 0 ? 1 : slash);
}

std::string ProgramPath(const char* argv0, const std::string& program) {
  return OwnFolder(argv0) + "/" PROBLAB_PROGRAM_DIR_FROM_LAUNCHER "/" + program;
}

}  // namespace Launcher
