// Files and folders of a record through the C library's calls: the C++ file system library and
// streams would bring their locale machinery into every program, and with it pages of memory
// every run. Each call that fails leaves errno telling why.
#pragma once

#include <string>
#include <string_view>

namespace Record {

bool ReadFile(const std::string& path, std::string& bytes);

// A file of a record, which anyone may have edited: NAME under the folder base, read only when
// every part of it is reached without following a link and it is a regular file no larger than
// limit (a FIFO would hang the reader, a link to /dev/zero exhaust its memory, one to a secret
// show it). False with why, a Russian phrase ("это ссылка", "больше 2 МБ", the system's
// reason), when it is refused or cannot be read.
bool ReadRecordFile(const std::string& base, const std::string& name, std::size_t limit,
                    std::string& bytes, std::string& why);
// "2 МБ", "512 КБ": a limit as the refusals state it.
std::string SizeText(std::size_t bytes);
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
