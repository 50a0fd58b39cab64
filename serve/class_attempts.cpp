/*
 * Keeps what is known of an attempt as small text files in its record folder and puts it together
 * again on request. AttemptsOf goes through a student's folders, takes the work and date from each
 * name, adds the recorded end, verdict and copies, and last picks the attempt of each work that
 * counts as handed in. Writers build the whole text and pass it to ReplaceFile. MarkHandedIn reads
 * the marks and writes them back, so its calls for one student must not overlap.
 */
#include "serve/class_attempts.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "class/class_folder.h"
#include "class/student_folders.h"
#include "serve/work_session.h"

namespace Serve {

namespace {

std::string StudentRecords(const std::string& classDir, const std::string& id) {
  return Class::RecordsDir(classDir) + "/" + id;
}

std::string Field(const std::string& text, const std::string& key) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(key + " ")) return line.substr(key.size() + 1);
  return {};
}

}  // namespace

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  const std::string fresh = path + ".new";
  // O_TRUNC clears a ".new" left by an interrupted write; O_NOFOLLOW makes the open fail when that
  // name is a symbolic link.
  const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0640);
  if (fd < 0) return false;
  // The bytes are synced before the rename, so path is not switched to a file still unwritten; a
  // short write counts as a failure.
  const bool ok =
      write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
  // close stands first in the condition, so the descriptor is released whatever ok says.
  if (close(fd) != 0 || !ok || rename(fresh.c_str(), path.c_str()) != 0) {
    unlink(fresh.c_str());
    return false;
  }
  return true;
}

std::vector<CopyOf> LoadCopies(const std::string& recordDir) {
  std::vector<CopyOf> copies;
  std::istringstream in(ReadWhole(recordDir + "/" + CopiesFile));
  for (CopyOf c; in >> c.Student >> c.Attempt;) copies.push_back(c);
  return copies;
}

bool SaveCopies(const std::string& recordDir, const std::vector<CopyOf>& copies) {
  std::string text;
  for (const CopyOf& c : copies) text += c.Student + " " + c.Attempt + "\n";
  return ReplaceFile(recordDir + "/" + CopiesFile, text);
}

bool SaveVerdict(const std::string& recordDir, const Verdict& v) {
  std::string summary = v.Summary;
  // LoadVerdict ends the head at the first empty line, so a line end in the summary would cut it
  // short; the detail may hold empty lines.
  std::replace(summary.begin(), summary.end(), '\n', ' ');
  return ReplaceFile(recordDir + "/" + VerdictFile,
                 "kind " + v.Kind + "\nsummary " + summary + "\n\n" + v.Detail);
}

std::optional<Verdict> LoadVerdict(const std::string& recordDir) {
  const std::string text = ReadWhole(recordDir + "/" + VerdictFile);
  const std::size_t blank = text.find("\n\n");
  if (!text.starts_with("kind ") || blank == std::string::npos) return std::nullopt;
  // For "kind differs\nsummary x\n\nmore" blank is 22: the head is the first 23 characters, with
  // its line end, and the detail starts at 24.
  const std::string head = text.substr(0, blank + 1);
  return Verdict{Field(head, "kind"), Field(head, "summary"), text.substr(blank + 2)};
}

std::map<std::string, std::string> HandedInMarks(const std::string& classDir,
                                                 const std::string& id) {
  std::map<std::string, std::string> marks;
  std::istringstream in(ReadWhole(StudentRecords(classDir, id) + "/handed-in"));
  for (std::string work, attempt; in >> work >> attempt;) marks[work] = attempt;
  return marks;
}

bool MarkHandedIn(const std::string& classDir, const std::string& id, const std::string& attempt) {
  for (const Attempt& a : AttemptsOf(classDir, id)) {
    if (a.Name != attempt || a.End.empty()) continue;
    auto marks = HandedInMarks(classDir, id);
    marks[a.Work] = a.Name;
    std::string text;
    for (const auto& [work, name] : marks) text += work + " " + name + "\n";
    return ReplaceFile(StudentRecords(classDir, id) + "/handed-in", text);
  }
  return false;
}

std::vector<Attempt> AttemptsOf(const std::string& classDir, const std::string& id) {
  std::vector<Attempt> out;
  const std::string records = StudentRecords(classDir, id);
  for (const std::string& name : Class::AttemptFolders(classDir, id)) {
    Attempt a;
    a.Name = name;
    // WORK-YYYY-MM-DD-N
    const std::size_t dash = name.rfind('-');
    // For "lab1-2024-05-06-2" dash is 15, so the work is the first 4 characters and the date the
    // 10 from position 5. Counting from the end lets a work's name hold dashes.
    a.Work = name.substr(0, dash - 11);
    const std::string dir = records + "/" + name;
    const std::string began = Field(ReadWhole(dir + "/session"), "date");
    a.Began = began.empty() ? name.substr(dash - 10, 10) : began;
    a.End = RecordedEnd(dir);
    a.Checked = LoadVerdict(dir);
    a.Copies = LoadCopies(dir);
    out.push_back(std::move(a));
  }
  const auto marks = HandedInMarks(classDir, id);
  std::map<std::string, Attempt*> chosen;
  for (Attempt& a : out) {
    const auto mark = marks.find(a.Work);
    // A marked work takes just the attempt its mark names; without a mark each complete one
    // replaces the one before, so the last stays. The pointers hold because out no longer grows.
    if (mark != marks.end() ? mark->second == a.Name : a.End == "complete") chosen[a.Work] = &a;
  }
  for (auto& [work, a] : chosen) a->HandedIn = true;
  return out;
}

}  // namespace Serve
