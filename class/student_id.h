// The identifiers and names of a class's students. An identifier names the student's folders
// (DIR/students/ID, DIR/records/ID), so it is made of characters that can never change a path:
// Latin letters, digits, '.', '_' and '-', starting with a letter or a digit, at most 32 of them.
// A name is any UTF-8 text of one line.
#pragma once

#include <string>
#include <string_view>

namespace Class {

// The identifier under which the teacher logs in; no student may take it.
inline constexpr std::string_view TeacherId = "teacher";
inline constexpr std::size_t MaxIdLength = 32;
inline constexpr std::size_t MaxNameLength = 100;  // characters

bool IsValidId(std::string_view id);
// Whether the text is well-formed UTF-8 of 1 to MaxNameLength characters with no control
// character (no tab, no line end), once its outer spaces are taken off.
bool IsValidName(std::string_view name);
// The name without the spaces around it.
std::string TrimmedName(std::string_view name);

}  // namespace Class
