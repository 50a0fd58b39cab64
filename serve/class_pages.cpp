/*
 * Builds the JSON and CSV texts that show attempts to a student or to the teacher. StudentJson and
 * TableJson read the attempts through AttemptsOf and share AttemptsJson, whose forTeacher flag
 * decides how much is told of copies; whether an attempt runs comes from the caller's list, not
 * from the disk. TableCsv goes over the same roster and gives the verdict in words instead of its
 * kind. Nothing is cached: each call reads the class folder again.
 */
#include "serve/class_pages.h"


#include "class/class_folder.h"
#include "runtime/local_time.h"
#include "serve/class_attempts.h"
#include "serve/protocol.h"
#include "suite/works.h"

namespace Serve {

namespace {

bool IsRunning(const std::vector<RunningAttempt>& running, const std::string& student,
               const std::string& attempt) {
  // Both must match: an attempt's name is made of work, date and number, so two students can have
  // attempts of the same name.
  for (const RunningAttempt& r : running)
    if (r.Student == student && r.Attempt == attempt) return true;
  return false;
}

// The teacher sees whose work an attempt is one with; the student only that it is one with
// another's, since other students' names and records are the teacher's.
std::string AttemptJson(const Attempt& a, bool running, bool forTeacher) {
  std::string out = "{\"name\":" + JsonString(a.Name) + ",\"work\":" + JsonString(a.Work) +
                    ",\"began\":" + JsonString(a.Began) + ",\"end\":" + JsonString(a.End) +
                    ",\"running\":" + (running ? "true" : "false") +
                    ",\"handedIn\":" + (a.HandedIn ? "true" : "false");
  // An attempt not yet checked has no "verdict" or "summary" key at all, so the page's script must
  // allow for their absence.
  if (a.Checked)
    out += ",\"verdict\":" + JsonString(a.Checked->Kind) +
           ",\"summary\":" + JsonString(a.Checked->Summary);
  if (!a.Copies.empty() && !forTeacher) out += ",\"copied\":true";
  if (!a.Copies.empty() && forTeacher) {
    out += ",\"copies\":[";
    // A '[' at the end of out means that no item has been written yet, so the first gets no comma
    // before it.
    for (const CopyOf& c : a.Copies)
      out += std::string(out.back() == '[' ? "" : ",") + "{\"student\":" + JsonString(c.Student) +
             ",\"attempt\":" + JsonString(c.Attempt) + "}";
    out += "]";
  }
  return out + "}";
}

std::string AttemptsJson(const std::vector<Attempt>& attempts, const std::string& student,
                         const std::vector<RunningAttempt>& running, bool forTeacher) {
  std::string out = "[";
  for (const Attempt& a : attempts) {
    // More than the opening bracket means an item stands before this one.
    if (out.size() > 1) out += ",";
    out += AttemptJson(a, IsRunning(running, student, a.Name), forTeacher);
  }
  return out + "]";
}

std::string Strings(const std::vector<std::string>& items) {
  std::string out = "[";
  for (const std::string& s : items) out += (out.size() > 1 ? "," : "") + JsonString(s);
  return out + "]";
}

std::vector<std::string> WorkNames() {
  std::vector<std::string> names;
  for (const Suite::Work& w : Suite::Works()) names.emplace_back(w.Name);
  return names;
}

// A field of CSV: quoted when it holds a separator, a quote or a line end.
std::string CsvField(const std::string& text) {
  // A field such as a"b,c becomes "a""b,c": quotes around the whole and the inner one doubled.
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string CheckWords(const Attempt& a) {
  // Without a verdict the end decides: no recorded end means running or broken off, a recorded one
  // that the check is still to come.
  if (!a.Checked) return a.End.empty() ? "идет или прервана" : "проверяется";
  const std::string& k = a.Checked->Kind;
  const std::string& why = a.Checked->Summary;
  if (k == "confirmed") return "подтверждена";
  if (k == "ended-early") return "оборвана";
  if (k == "differs") return "не подтверждена: " + why;
  if (k == "other-files") return "сделана на других файлах: " + why;
  if (k == "damaged") return "повреждена: " + why;
  // Takes in each kind not named above, so a new kind reads as "not checked" with its summary
  // until it gets a line here.
  return "не проверена: " + why;
}

// The check's words, and whose work the attempt is a copy of.
std::string VerdictWords(const Attempt& a) {
  std::string copies;
  for (const CopyOf& c : a.Copies) copies += (copies.empty() ? "" : ", ") + c.Student;
  // With copies in the work of s02 and s03 the check's words are followed by a semicolon and "s02,
  // s03"; CsvField then quotes the field for its comma.
  return copies.empty() ? CheckWords(a) : CheckWords(a) + "; копия работы " + copies;
}

}  // namespace

std::string StudentJson(const std::string& classDir, const Class::Person& student,
                        const std::vector<std::string>& files,
                        const std::vector<RunningAttempt>& running) {
  // The list of running attempts may hold those of other students; IsRunning picks out this one's
  // by identifier.
  return "{\"id\":" + JsonString(student.Id) + ",\"name\":" + JsonString(student.Name) +
         ",\"files\":" + Strings(files) +
         ",\"attempts\":" + AttemptsJson(AttemptsOf(classDir, student.Id), student.Id, running, false) +
         "}";
}

std::string TableJson(const std::string& classDir, const std::vector<RunningAttempt>& running) {
  std::string error;
  const auto roster = Class::LoadRoster(classDir, error);
  std::string students = "[";
  // With a roster that cannot be read the list of students stays empty, and the running sessions
  // are still told.
  if (roster)
    for (const Class::Student& s : roster->Students) {
      if (students.size() > 1) students += ",";
      students += "{\"id\":" + JsonString(s.Id) + ",\"name\":" + JsonString(s.Name) +
                  ",\"attempts\":" + AttemptsJson(AttemptsOf(classDir, s.Id), s.Id, running, true) + "}";
    }
  std::string now = "[";
  for (const RunningAttempt& r : running) {
    if (now.size() > 1) now += ",";
    now += "{\"student\":" + JsonString(r.Student) + ",\"work\":" + JsonString(r.Work) +
           ",\"attempt\":" + JsonString(r.Attempt) +
           ",\"since\":" + JsonString(Dates::Local(r.Since, "%Y-%m-%d %H:%M:%S")) + "}";
  }
  // The closing brackets of both arrays are added here, not in the loops.
  return "{\"works\":" + Strings(WorkNames()) + ",\"students\":" + students +
         "],\"running\":" + now + "]}";
}

// One row a student: per work the number of attempts, the one handed in, its verdict.
std::string TableCsv(const std::string& classDir) {
  // Two columns, then three for each work, so two works make eight. The rows below go over
  // WorkNames in the same order, which keeps values under their headings.
  std::string out = "id,имя";
  for (const std::string& w : WorkNames())
    out += "," + w + " попыток," + w + " сдана," + w + " вердикт";
  out += "\r\n";
  std::string error;
  const auto roster = Class::LoadRoster(classDir, error);
  // An unreadable roster leaves the heading row alone, still a valid table.
  if (!roster) return out;
  for (const Class::Student& s : roster->Students) {
    const std::vector<Attempt> attempts = AttemptsOf(classDir, s.Id);
    out += CsvField(s.Id) + "," + CsvField(s.Name);
    for (const std::string& w : WorkNames()) {
      int count = 0;
      const Attempt* handedIn = nullptr;
      for (const Attempt& a : attempts) {
        // Attempts of a work that the suite does not list get no column and are left out.
        if (a.Work != w) continue;
        ++count;
        if (a.HandedIn) handedIn = &a;
      }
      // A work without attempts gives "0" and two empty fields, so the row keeps its width.
      // AttemptsOf marks at most one attempt of a work, so handedIn does not depend on the order.
      out += "," + std::to_string(count) + "," + (handedIn ? CsvField(handedIn->Name) : "") + "," +
             (handedIn ? CsvField(VerdictWords(*handedIn)) : "");
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace Serve
