// Files and folders of a record through the C library's calls: the C++ file system library and
// streams would bring their locale machinery into every program, and with it pages of memory
// every run. Each call that fails leaves errno telling why.
#pragma once

#include <string>
#include <string_view>

namespace Record {

bool ReadFile(const std::string& path, std::string& bytes);
// The rest of an open file, from where it stands.
bool ReadRest(int fd, std::string& bytes);
// Creates the file, or empties the one there, and writes bytes into it.
bool WriteFile(const std::string& path, std::string_view bytes);
bool IsEmptyDirectory(const std::string& dir);
// The directory and the ones above it that are missing.
bool MakeDirectories(const std::string& dir);
// The directory and everything in it; a link in it is removed, not followed.
void RemoveTree(const std::string& dir);

}  // namespace Record
