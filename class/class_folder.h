// The folder of a class:
//   DIR/class         the roster (roster.h), readable by its owner only
//   DIR/variants/     the teacher's files, copied into each student's folder on first use
//   DIR/students/ID/  the student's own folder, where the works run and write
//   DIR/records/ID/   the record of every attempt (attempt_folder.h)
// Changes take the lock DIR/class.lock, so two commands at once never lose each other's
// students.
#pragma once

#include <optional>
#include <string>

#include "class/roster.h"

namespace Class {

std::string ClassFile(const std::string& dir);
std::string VariantsDir(const std::string& dir);
std::string StudentsDir(const std::string& dir);
std::string RecordsDir(const std::string& dir);

// Makes the layout in DIR (made when missing, its parent must exist) with a roster of nobody
// but the teacher. Refuses a folder that is a class already. Errors are CP866 text.
bool MakeClassFolder(const std::string& dir, const std::string& teacherHash, std::string& error);

// The roster of the class in DIR.
std::optional<Roster> LoadRoster(const std::string& dir, std::string& error);
// Replaces the class file: a new file in DIR written, flushed to disk and renamed over it.
bool SaveRoster(const std::string& dir, const Roster& roster, std::string& error);

// The exclusive lock of a class's changes, held while it lives.
class ClassLock {
 public:
  static std::optional<ClassLock> Take(const std::string& dir, std::string& error);
  ClassLock(ClassLock&& other) noexcept;
  ClassLock& operator=(ClassLock&&) = delete;
  ~ClassLock();

 private:
  explicit ClassLock(int fd) : Fd(fd) {}
  int Fd;
};

// A change of the roster: the lock taken, then the roster read under it. The lock is taken in a
// class only, so a folder that is none gets no lock file. Save the changed Roster with
// SaveRoster while the change lives.
struct RosterChange {
  ClassLock Lock;
  Class::Roster Roster;
};
std::optional<RosterChange> BeginRosterChange(const std::string& dir, std::string& error);

}  // namespace Class
