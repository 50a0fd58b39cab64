#include "record/working_folder.h"

#include <filesystem>

namespace Record {

bool InsideWorkingFolder(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find_first_of("\r\n") != std::string_view::npos)
    return false;
  for (const auto& part : std::filesystem::path(name))
    if (part == "..") return false;
  return true;
}

std::string FolderOf(std::string_view name) {
  std::string folder = std::filesystem::path(name).lexically_normal().parent_path().string();
  return folder == "." ? "" : folder;
}

}  // namespace Record
