/*
 * Turns the folders named on the command line into a list of records with the facts the table
 * shows. FindRecords decides whether a folder is a record or holds records, and Read loads each
 * session. A session that fails to load still yields a record, with Readable false and the reason
 * in Problem, so that it gets a row of its own.
 */
#include "launcher/class_records.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "record/plain_files.h"
#include "record/program_line.h"
#include "record/record_limits.h"
#include "record/session_file.h"

namespace Launcher {

namespace {

bool HoldsSession(const std::string& dir) {
  struct stat st {};
  // lstat asks whether the name exists without following a link, so a broken link called session
  // still makes the folder a record instead of a missing one.
  return lstat((dir + "/session").c_str(), &st) == 0;
}

// Trailing slashes go first, so "class/ann/" gives "ann" and not an empty name.
std::string BaseName(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  const std::size_t slash = dir.rfind('/');
  return slash == std::string::npos ? dir : dir.substr(slash + 1);
}

// A session that cannot be read whole still names its work, date and first clock in its first
// lines, for the table's columns beside the verdict that it is damaged.
void ReadHeader(std::string_view text, ClassRecord& r) {
  // Stops once all three facts are found or the text runs out.
  while (!text.empty() && (r.Program.empty() || r.Date.empty() || r.FirstClock.empty())) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    Generator::TimeOfDay t{};
    if (const auto program = Record::ProgramOfLine(line))
      r.Program = *program;
    else if (line.substr(0, 5) == "date ")
      r.Date = line.substr(5);
    else if (line.substr(0, 6) == "clock " && r.FirstClock.empty() &&
             Generator::ParseTimeOfDay(std::string(line.substr(6)).c_str(), t))
      r.FirstClock = Generator::FormatTimeOfDay(t);
  }
}

ClassRecord Read(const std::string& dir) {
  ClassRecord r;
  r.Dir = dir;
  r.Name = BaseName(dir);
  std::string text, why;
  if (!Record::ReadRecordFile(dir, "session", Record::Limits::Session, text, why)) {
    r.Problem = "session: " + why;
    return r;
  }
  const auto session = Record::ParseSession(text, why);
  if (!session) {
    // The text was read but did not parse, so its first lines can still fill some columns.
    r.Problem = "session, " + why;
    ReadHeader(text, r);
    return r;
  }
  r.Readable = true;
  r.Program = session->Program;
  r.Version = session->Version;
  r.Date = session->Date;
  r.FirstClock = Generator::FormatTimeOfDay(session->Clock);
  r.FixedClock = session->FixedClock;
  // The date and version are left out, so the same keys at the same clock match even when those
  // two differ.
  r.Fingerprint = r.Program + "\n" + r.FirstClock + "\n";
  for (const Record::Event& e : session->Events)
    r.Fingerprint +=
        e.What == Record::Event::Kind::Clock ? "clock " + Generator::FormatTimeOfDay(e.Time) + "\n"
        : e.What == Record::Event::Kind::Waiting ? std::string("waiting\n")
                                                 : Record::KeyName(e.Code, e.Scan) + "\n";
  return r;
}

std::vector<std::string> RecordsBelow(const std::string& dir) {
  std::vector<std::string> found;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return found;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string below = dir + (dir.back() == '/' ? "" : "/") + name;
    struct stat st {};
    // With lstat a link to a folder is not a directory, so linked folders are passed over.
    if (lstat(below.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && HoldsSession(below))
      found.push_back(below);
  }
  closedir(d);
  // readdir gives names in no set order; sorting keeps the table the same from run to run.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

std::vector<ClassRecord> FindRecords(const std::vector<std::string>& dirs,
                                     std::vector<std::string>& missing) {
  std::vector<ClassRecord> records;
  for (const std::string& dir : dirs) {
    // A folder with its own session is taken as one record and is not searched further down.
    if (HoldsSession(dir)) {
      records.push_back(Read(dir));
      continue;
    }
    const std::vector<std::string> below = RecordsBelow(dir);
    if (below.empty()) missing.push_back(dir);
    for (const std::string& b : below) records.push_back(Read(b));
  }
  return records;
}

}  // namespace Launcher
