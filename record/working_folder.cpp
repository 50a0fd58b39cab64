/*
 * Checks and splits names by text alone, without asking the file system, so symbolic links are not
 * followed.
 */
#include "record/working_folder.h"

#include <vector>

namespace Record {

namespace {

std::vector<std::string_view> Parts(std::string_view name) {
  std::vector<std::string_view> parts;
  // The bound is <= so that an empty name, or one ending in a slash, yields a last empty part;
  // FolderOf can therefore always drop one. "out/r1" gives "out" and "r1".
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    parts.push_back(name.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

}  // namespace

bool InsideWorkingFolder(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find_first_of("\r\n") != std::string_view::npos)
    return false;
  for (std::string_view part : Parts(name))
    if (part == "..") return false;
  return true;
}

std::string FolderOf(std::string_view name) {
  std::vector<std::string_view> parts = Parts(name);
  parts.pop_back();
  std::string folder;
  for (std::string_view part : parts)
    if (!part.empty() && part != ".") folder += (folder.empty() ? "" : "/") + std::string(part);
  return folder;
}

}  // namespace Record
