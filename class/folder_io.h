// The file steps of a class folder, each giving its failure as one line of CP866 text.
#pragma once

#include <string>

namespace Class {

// A path or an argument (in the locale's codeset) as CP866, in double quotes.
std::string Quoted(const std::string& path);
// "\"PATH\": the system's reason" for the errno of a failed call.
std::string SystemError(const std::string& path);

// Makes a folder; one that exists already is fine.
bool MakeFolder(const std::string& path, std::string& error);
// A whole file up to a size no class list comes near, so that a wrong name (/dev/zero, a
// disk image) is refused rather than read without end.
inline constexpr std::size_t LargestReadFile = 4 << 20;
bool ReadWhole(const std::string& path, std::string& text, std::string& error);
// Puts bytes into path in one step: written into a new file beside it (owner-only), flushed,
// renamed over it and the folder flushed, so the path holds the old bytes or the new ones.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace Class
