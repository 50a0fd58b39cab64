/*
 * Makes and lists a student's folders. Each public function first checks the identifier, since it
 * becomes part of a path. StudentFolder fills a hidden folder with copies of the variants and
 * renames it into place; NewAttemptFolder takes the next number and lets mkdir settle a race;
 * AttemptFolders reads back the names NewAttemptFolder makes. Where two sessions meet, the file
 * system decides, with no lock taken here.
 */
#include "class/student_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <tuple>
#include <vector>

#include "class/class_folder.h"
#include "class/folder_io.h"
#include "class/student_id.h"
#include "runtime/cp866.h"
#include "runtime/local_time.h"
#include "suite/works.h"

namespace Class {

namespace {

// No variant file comes near this; anything larger is not one.
constexpr off_t LargestVariantFile = 1 << 20;

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = opendir(folder.c_str());
  // A folder that cannot be opened reads as empty, which is how a student without records gets an
  // empty list.
  if (d == nullptr) return names;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(d);
  return names;
}

// Copies one file, without following a link at either end; false with errno set on failure.
// A file that is not regular or too large is left out (true).
bool CopyVariant(const std::string& from, const std::string& to) {
  // O_NONBLOCK keeps the open from waiting on a FIFO with no writer. The type is tested after the
  // open, on the descriptor, so the file tested is the file read.
  const int in = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return errno == ELOOP;  // a link
  struct stat st {};
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > LargestVariantFile) {
    close(in);
    return true;
  }
  const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  bool ok = out >= 0;
  char buffer[8192];
  while (ok) {
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    // A short write counts as a failure, so no cut copy passes as whole.
    ok = write(out, buffer, static_cast<std::size_t>(n)) == n;
  }
  const int saved = errno;
  if (out >= 0 && close(out) != 0) ok = false;
  close(in);
  if (!ok) errno = saved;
  return ok;
}

void RemoveTree(const std::string& folder) {
  // One level is enough: the folder being removed holds only the plain files that CopyVariant
  // made.
  for (const std::string& name : Entries(folder)) unlink((folder + "/" + name).c_str());
  rmdir(folder.c_str());
}

// The number N of "PREFIX-N", or 0 when the name is not of that form.
unsigned long AttemptNumber(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0 ||
      name[prefix.size()] != '-')
    return 0;
  unsigned long n = 0;
  for (std::size_t i = prefix.size() + 1; i < name.size(); ++i) {
    // The size is tested before the multiplication, so n never goes far past ten million and
    // cannot overflow, however long the run of digits.
    if (name[i] < '0' || name[i] > '9' || n > 1000000) return 0;
    n = n * 10 + static_cast<unsigned long>(name[i] - '0');
  }
  return n;
}

bool CheckId(const std::string& id, std::string& error) {
  // The teacher's identifier has a valid form, so it needs a test of its own.
  if (IsValidId(id) && id != TeacherId) return true;
  error =
      std::string("недопустимый идентификатор студента \""_cp866) + Cp866::FromLocale(id) + "\"";
  return false;
}

}  // namespace

std::optional<std::string> StudentFolder(const std::string& dir, const std::string& id,
                                         std::string& error) {
  if (!CheckId(id, error)) return std::nullopt;
  const std::string folder = StudentsDir(dir) + "/" + id;
  struct stat st {};
  // lstat does not follow a link, so a link in the folder's place is refused with ENOTDIR, even
  // one that leads to a folder.
  if (lstat(folder.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return folder;
    errno = ENOTDIR;
    error = SystemError(folder);
    return std::nullopt;
  }
  // An identifier cannot start with a dot, so this name never meets a student's folder; having the
  // same parent, it can be renamed into place in one step.
  std::string filling = StudentsDir(dir) + "/." + id + ".new-XXXXXX";
  if (mkdtemp(filling.data()) == nullptr) {
    error = SystemError(filling);
    return std::nullopt;
  }
  const std::string variants = VariantsDir(dir);
  for (const std::string& name : Entries(variants)) {
    if (!CopyVariant(variants + "/" + name, filling + "/" + name)) {
      error = SystemError(variants + "/" + name);
      RemoveTree(filling);
      return std::nullopt;
    }
  }
  if (rename(filling.c_str(), folder.c_str()) != 0) {
    // RemoveTree may change errno, so the reason is kept first.
    const int why = errno;
    RemoveTree(filling);
    // Another session made it first: theirs is the student's folder.
    if ((why == EEXIST || why == ENOTEMPTY) && lstat(folder.c_str(), &st) == 0 &&
        S_ISDIR(st.st_mode))
      return folder;
    errno = why;
    error = SystemError(folder);
    return std::nullopt;
  }
  return folder;
}

std::optional<std::string> NewAttemptFolder(const std::string& dir, const std::string& id,
                                            const std::string& work,
                                            std::chrono::system_clock::time_point when,
                                            std::string& error) {
  if (!CheckId(id, error)) return std::nullopt;
  if (Suite::FindWork(work) == nullptr) {
    error = std::string("нет работы \""_cp866) + Cp866::FromLocale(work) + "\"";
    return std::nullopt;
  }
  const std::string records = RecordsDir(dir) + "/" + id;
  if (!MakeFolder(records, error)) return std::nullopt;
  const std::string prefix = work + "-" + Dates::Local(when, "%Y-%m-%d");
  // The highest number counts, not how many folders there are: after 1 and 3 comes 4.
  unsigned long last = 0;
  for (const std::string& name : Entries(records))
    last = std::max(last, AttemptNumber(name, prefix));
  for (unsigned long n = last + 1;; ++n) {
    const std::string folder = records + "/" + prefix + "-" + std::to_string(n);
    if (mkdir(folder.c_str(), 0777) == 0) return folder;
    // EEXIST means that n has been taken since the listing, so the loop tries the next number;
    // other errors end the search.
    if (errno != EEXIST) {
      error = SystemError(folder);
      return std::nullopt;
    }
  }
}

std::vector<std::string> AttemptFolders(const std::string& dir, const std::string& id) {
  if (!IsValidId(id) || id == TeacherId) return {};
  struct Attempt {
    std::string Date, Work;
    unsigned long Number;
    std::string Name;
  };
  std::vector<Attempt> attempts;
  const std::string records = RecordsDir(dir) + "/" + id;
  for (const std::string& name : Entries(records)) {
    // WORK-YYYY-MM-DD-N: the work is one of the suite's, the date the ten characters before N.
    const std::size_t dash = name.rfind('-');
    // In "lab3-2026-12-30-1" the last dash is at 15; the 11 characters before it are
    // "-2026-12-30", which leaves "lab3". With the dash before 12 there is no room for a work.
    if (dash == std::string::npos || dash < 12) continue;
    const std::string prefix = name.substr(0, dash);
    const unsigned long n = AttemptNumber(name, prefix);
    const std::string work = prefix.substr(0, prefix.size() - 11);
    struct stat st {};
    if (n == 0 || prefix[prefix.size() - 11] != '-' || Suite::FindWork(work) == nullptr ||
        lstat((records + "/" + name).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
      continue;
    attempts.push_back({prefix.substr(prefix.size() - 10), work, n, name});
  }
  std::sort(attempts.begin(), attempts.end(), [](const Attempt& a, const Attempt& b) {
    // Dates with the year first sort rightly as text; the number is compared as a number, so 10
    // follows 9.
    return std::tie(a.Date, a.Work, a.Number) < std::tie(b.Date, b.Work, b.Number);
  });
  std::vector<std::string> names;
  for (const Attempt& a : attempts) names.push_back(a.Name);
  return names;
}

}  // namespace Class
