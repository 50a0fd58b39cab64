// The class file DIR/class: the teacher's code and every student with a name and a code, the
// codes only as hashes. UTF-8 text, one entry a line, fields between tabs:
//   problab class 1
//   teacher HASH
//   student ID HASH NAME
// It is only ever replaced whole (a new file beside it, then renamed over it), so a reader
// sees the old class or the new one and a failed write leaves the old one as it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Class {

struct Student {
  std::string Id;
  std::string Name;  // UTF-8
  std::string Hash;
};

struct Roster {
  std::string TeacherHash;
  std::vector<Student> Students;  // in the order they were added

  const Student* Find(std::string_view id) const;
  Student* Find(std::string_view id);
};

std::string FormatRoster(const Roster& roster);
// The roster of a class file's text; nothing, with the reason (CP866) in error, when a line is
// not one of the three forms, an identifier is invalid or given twice.
std::optional<Roster> ParseRoster(std::string_view text, std::string& error);

}  // namespace Class
