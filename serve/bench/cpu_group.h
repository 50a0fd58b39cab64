// The CPU time of a process and everything it starts, from a control group of its own: the
// only count that holds the works run under bubblewrap, whose processes inside the sandbox are
// never reaped by the server and so never reach its children's times.
#pragma once

#include <sys/types.h>

#include <string>

namespace ServeBench {

class CpuGroup {
 public:
  explicit CpuGroup(pid_t pid);  // moves the process into a new group (root, cgroup v2)
  ~CpuGroup();
  CpuGroup(const CpuGroup&) = delete;
  CpuGroup& operator=(const CpuGroup&) = delete;
  bool Usable() const { return !Dir.empty(); }
  double Seconds() const;  // of every process that has been in the group

 private:
  std::string Parent, Dir;
};

}  // namespace ServeBench
