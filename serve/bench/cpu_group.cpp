/*
 * Creates a cgroup v2 directory named after this process, moves the given process into it and
 * reads the group's accumulated CPU time. Dir is set only once a root has accepted each step, so
 * an empty Dir also means there is no group to read or remove.
 */
#include "serve/bench/cpu_group.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace ServeBench {

namespace {

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  // Flushed before the test, since a refusal by the kernel shows only when the buffered text is
  // really written.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace

CpuGroup::CpuGroup(pid_t pid) {
  // The unified hierarchy where it is mounted alone, or beside the legacy ones.
  for (const char* root : {"/sys/fs/cgroup", "/sys/fs/cgroup/unified"}) {
    if (access((std::string(root) + "/cgroup.controllers").c_str(), F_OK) != 0) continue;
    const std::string dir = std::string(root) + "/problab-serve-figures-" + std::to_string(getpid());
    if (mkdir(dir.c_str(), 0755) != 0) continue;
    if (!Write(dir + "/cgroup.procs", std::to_string(pid))) {
      rmdir(dir.c_str());
      continue;
    }
    Parent = root;
    Dir = dir;
    return;
  }
}

CpuGroup::~CpuGroup() {
  if (Dir.empty()) return;
  std::ifstream in(Dir + "/cgroup.procs");
  // A cgroup that still holds processes cannot be removed, so they move back to the parent first.
  for (std::string pid; std::getline(in, pid);) Write(Parent + "/cgroup.procs", pid);
  rmdir(Dir.c_str());
}

double CpuGroup::Seconds() const {
  std::ifstream in(Dir + "/cpu.stat");
  std::string key;
  for (long long value; in >> key >> value;)
    if (key == "usage_usec") return static_cast<double>(value) / 1e6;
  return 0;
}

}  // namespace ServeBench
