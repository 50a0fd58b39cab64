/*
 * Creates the folder of a class and loads, saves and changes its roster under a file lock. The
 * class file is what marks a folder as a class, and IsClass looks for it before a roster is read
 * or a change begins. SaveRoster takes no lock itself, so a caller that changes a roster holds the
 * one from BeginRosterChange until the save is done. Failures return false or an empty optional,
 * with the reason in error.
 */
#include "class/class_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "class/folder_io.h"
#include "runtime/cp866.h"

namespace Class {

std::string ClassFile(const std::string& dir) {
  return dir + "/class";
}
std::string VariantsDir(const std::string& dir) {
  return dir + "/variants";
}
std::string StudentsDir(const std::string& dir) {
  return dir + "/students";
}
std::string RecordsDir(const std::string& dir) {
  return dir + "/records";
}

bool MakeClassFolder(const std::string& dir, const std::string& teacherHash, std::string& error) {
  if (!MakeFolder(dir, error)) return false;
  // Taken before the check for a class file, so that two commands creating the same class cannot
  // both find it absent.
  auto lock = ClassLock::Take(dir, error);
  if (!lock) return false;
  if (access(ClassFile(dir).c_str(), F_OK) == 0) {
    error = Quoted(dir) + std::string(" - уже каталог класса"_cp866);
    return false;
  }
  for (const std::string& sub : {VariantsDir(dir), StudentsDir(dir), RecordsDir(dir)})
    if (!MakeFolder(sub, error)) return false;
  Roster roster;
  roster.TeacherHash = teacherHash;
  // Written last: if a subfolder cannot be made, the folder does not yet count as a class.
  return SaveRoster(dir, roster, error);
}

namespace {

bool IsClass(const std::string& dir, std::string& error) {
  // Only a missing file means that this is no class. Other errors, such as a denied permission,
  // pass here and are left to the steps that open files.
  if (access(ClassFile(dir).c_str(), F_OK) == 0 || errno != ENOENT) return true;
  error = Quoted(dir) + std::string(
                                " - не каталог класса: нет файла class (создать: "
                                "problab class init КАТАЛОГ)"_cp866);
  return false;
}

}  // namespace

std::optional<Roster> LoadRoster(const std::string& dir, std::string& error) {
  if (!IsClass(dir, error)) return std::nullopt;
  const std::string file = ClassFile(dir);
  std::string text;
  if (!ReadWhole(file, text, error)) return std::nullopt;
  auto roster = ParseRoster(text, error);
  if (!roster) error = Quoted(file) + ", " + error;
  return roster;
}

bool SaveRoster(const std::string& dir, const Roster& roster, std::string& error) {
  return ReplaceFile(ClassFile(dir), FormatRoster(roster), error);
}

std::optional<RosterChange> BeginRosterChange(const std::string& dir, std::string& error) {
  if (!IsClass(dir, error)) return std::nullopt;
  auto lock = ClassLock::Take(dir, error);
  if (!lock) return std::nullopt;
  // Read only once the lock is held. A roster read earlier could miss a change saved while this
  // command waited, and saving it would undo that change.
  auto roster = LoadRoster(dir, error);
  if (!roster) return std::nullopt;
  return RosterChange{std::move(*lock), std::move(*roster)};
}

std::optional<ClassLock> ClassLock::Take(const std::string& dir, std::string& error) {
  const std::string path = dir + "/class.lock";
  // The lock has a file of its own because saving renames a new file over the roster, and a lock
  // on the replaced file would not hold off a command that opens the new one. O_CLOEXEC keeps
  // programs started later from inheriting the descriptor and the lock with it.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = SystemError(path);
    return std::nullopt;
  }
  // Waits until another holder lets go; a signal that interrupts the wait only restarts it.
  while (flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    error = SystemError(path);
    close(fd);
    return std::nullopt;
  }
  return ClassLock(fd);
}

ClassLock::ClassLock(ClassLock&& other) noexcept : Fd(other.Fd) {
  // Leaves the source nothing to close, since closing the shared descriptor would end the lock
  // under its new owner.
  other.Fd = -1;
}

ClassLock::~ClassLock() {
  if (Fd >= 0) close(Fd);
}

}  // namespace Class
