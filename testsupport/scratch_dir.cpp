/*
 * Reads and writes whole files byte for byte and gives a test a directory that lives as long as
 * its ScratchDir object. The member functions take names relative to that directory.
 */
#include "testsupport/scratch_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ProgramRun {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string; Exists tells a missing file from an empty
// one.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

ScratchDir::ScratchDir() {
  // mkdtemp replaces the X's in place, so Path is taken from pattern only afterwards.
  std::string pattern = (fs::temp_directory_path() / "problab-test-XXXXXX").string();
  // Without its directory a test would write wherever it stands: better to stop at once.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("no scratch directory in " + pattern);
  Path = pattern;
}

ScratchDir::~ScratchDir() {
  // With an error code remove_all reports a failure without throwing from the destructor.
  std::error_code ec;
  fs::remove_all(Path, ec);
}

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  WriteAll(Path / name, bytes);
}

std::string ScratchDir::Read(const std::string& name) const {
  return ReadAll(Path / name);
}

bool ScratchDir::Exists(const std::string& name) const {
  return fs::exists(Path / name);
}

}  // namespace ProgramRun
