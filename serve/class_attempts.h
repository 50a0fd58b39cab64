// What the server tells of a student's attempts (class/student_folders.h): each attempt's work,
// date, end and verdict, read from its record folder, and which attempt of each work is handed
// in: the one the student marked, else the last complete one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "serve/record_check.h"

namespace Serve {

// The verdict kept in an attempt's folder, so that a restart of the server does not check it
// again: written into a new file beside it and renamed over it, so it is whole or absent.
inline constexpr const char* VerdictFile = "verdict";
bool SaveVerdict(const std::string& recordDir, const Verdict& verdict);
std::optional<Verdict> LoadVerdict(const std::string& recordDir);

// Bytes into path in one step: a new file beside it, renamed over it; false when it failed and
// the old file stands.
bool ReplaceFile(const std::string& path, const std::string& bytes);
// The whole of a small file, "" when it cannot be read.
std::string ReadWhole(const std::string& path);

// Another student's attempt with the same program, clock and keys (class_copies.h), kept
// beside the record, one "ID ATTEMPT" a line.
inline constexpr const char* CopiesFile = "copies";
struct CopyOf {
  std::string Student, Attempt;
  bool operator==(const CopyOf&) const = default;
};
std::vector<CopyOf> LoadCopies(const std::string& recordDir);
bool SaveCopies(const std::string& recordDir, const std::vector<CopyOf>& copies);

struct Attempt {
  std::string Name;  // WORK-DATE-N, the folder's name
  std::string Work;
  std::string Began;  // "YYYY-MM-DD HH:MM:SS" of the record, else the folder's date
  std::string End;    // "complete", "early: ...", "" while running or without a record
  std::optional<Verdict> Checked;
  std::vector<CopyOf> Copies;  // the other students' attempts it is one work with
  bool HandedIn = false;
};

// The attempts of a student, in the order of AttemptFolders.
std::vector<Attempt> AttemptsOf(const std::string& classDir, const std::string& id);

// The student's marks: work -> attempt, in DIR/records/ID/handed-in.
std::map<std::string, std::string> HandedInMarks(const std::string& classDir,
                                                 const std::string& id);
// Marks an ended attempt of the student as the one handed in for its work; false when it is
// not one of theirs.
bool MarkHandedIn(const std::string& classDir, const std::string& id, const std::string& attempt);

}  // namespace Serve
