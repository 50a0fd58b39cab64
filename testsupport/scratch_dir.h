// The files of a test: a scratch directory of its own, removed with everything in it, and a
// file read or written whole.
#pragma once

#include <filesystem>
#include <string>

namespace ProgramRun {

std::string ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const std::string& bytes);

// A fresh directory under the temporary directory (TMPDIR), removed when it goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return Path / name; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

  std::filesystem::path Path;
};

}  // namespace ProgramRun
