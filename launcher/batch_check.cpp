/*
 * Checks many recorded sessions by running each one again in a process of its own and collecting
 * the verdicts. BatchCheck parses the command, finds the records and names the files each replay
 * is to leave in a temporary folder. RunReplays starts the programs and keeps their wait statuses,
 * and VerdictOf turns what they left into table text. The records and jobs vectors run side by
 * side, so one index means the same record in both. The table goes to standard output and, on
 * request, to HTML and CSV files.
 */
#include "launcher/batch_check.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "launcher/class_records.h"
#include "launcher/class_table.h"
#include "launcher/lesson.h"
#include "launcher/program_dir.h"
#include "record/messages.h"
#include "record/plain_files.h"
#include "record/verdict.h"
#include "suite/version.h"
#include "suite/works.h"

namespace Launcher {

namespace {

struct Options {
  std::string Html, Csv, Files;
  std::optional<Lesson> During;
  // Zero means that --jobs was not given; Parse then puts the number of processors here.
  long Jobs = 0;
  std::vector<std::string> Dirs;
};

// Thrown by Parse for a command it cannot accept and caught in BatchCheck, which tells Why.
struct Usage {
  std::string Why;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and moves i past it, so the main loop does not read an option's
    // value as a folder. The value may itself begin with a dash.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw Usage{a + ": не хватает значения"};
      return argv[++i];
    };
    if (a == "--html") {
      o.Html = value();
    } else if (a == "--csv") {
      o.Csv = value();
    } else if (a == "--files") {
      o.Files = value();
    } else if (a == "--lesson") {
      const std::string text = value();
      o.During = ParseLesson(text);
      if (!o.During)
        throw Usage{"--lesson " + text +
                    ": урок задают как \"2026-12-30 09:00-10:30\" или "
                    "\"2026-12-30 09:00-2026-12-30 10:30\""};
    } else if (a == "--jobs") {
      const std::string text = value();
      char* end = nullptr;
      o.Jobs = std::strtol(text.c_str(), &end, 10);
      // The end pointer catches trailing text such as "4x". A number too large for long comes back
      // from strtol as the largest long and fails the upper bound.
      if (text.empty() || *end != '\0' || o.Jobs < 1 || o.Jobs > 256)
        throw Usage{"--jobs " + text + ": нужно число от 1 до 256"};
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" does not come here: it is one character long and counts as a folder name.
      throw Usage{"неизвестный аргумент \"" + a + "\" (справка: problab --help)"};
    } else {
      o.Dirs.push_back(a);
    }
  }
  if (o.Dirs.empty()) throw Usage{"check: нужен хотя бы один КАТАЛОГ записей"};
  // sysconf may return -1, and a limit below 1 would keep RunReplays from starting anything.
  if (o.Jobs == 0) o.Jobs = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
  return o;
}

// What a replay left: its exit status, its verdict file and the first line it told.
struct Replayed {
  // Stays -1 for a record whose process was never started or never collected.
  int Status = -1;
  std::string VerdictFile, ErrorFile, ReportFile;
};

std::string FolderOfPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// "out/class.html" gives "class". A name whose last dot comes first, such as ".html", is kept
// whole so that the stem is not empty.
std::string StemOf(const std::string& path) {
  std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A file name for a record's report: its number and the safe part of its name.
std::string ReportName(std::size_t index, const std::string& record) {
  // The number keeps names apart when different records come out the same after replacement: "a b"
  // at index 0 gives "001-a_b.html", and "a_b" at index 1 gives "002-a_b.html".
  char number[16];
  std::snprintf(number, sizeof number, "%03zu-", index + 1);
  std::string name = number;
  for (char c : record)
    name +=
        (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.') ? c : '_';
  return name + ".html";
}

// Runs in the forked child and never returns. The job is passed through environment variables, and
// standard error goes to the job's own file, where VerdictOf looks for the reason of a refusal.
// Failures leave by _exit, which does not run the exit handlers copied from the parent.
[[noreturn]] void ExecReplay(const ClassRecord& r, const Replayed& job, const Options& o) {
  unsetenv("PROBLAB_RECORD");
  setenv("PROBLAB_REPLAY", r.Dir.c_str(), 1);
  setenv("PROBLAB_REPLAY_VERDICT", job.VerdictFile.c_str(), 1);
  if (!job.ReportFile.empty()) setenv("PROBLAB_REPLAY_REPORT", job.ReportFile.c_str(), 1);
  if (!o.Files.empty()) setenv("PROBLAB_REPLAY_FILES", o.Files.c_str(), 1);
  const int null = open("/dev/null", O_RDWR);
  const int err = open(job.ErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (null < 0 || err < 0 || dup2(null, STDIN_FILENO) < 0 || dup2(null, STDOUT_FILENO) < 0 ||
      dup2(err, STDERR_FILENO) < 0)
    _exit(127);
  const std::string path = ProgramPath(r.Program);
  char* args[] = {const_cast<char*>(r.Program.c_str()), nullptr};
  execv(path.c_str(), args);
  _exit(127);
}

// Every replay, at most jobs at once.
void RunReplays(const std::vector<ClassRecord>& records, std::vector<Replayed>& jobs,
                const Options& o) {
  std::map<pid_t, std::size_t> running;
  std::size_t next = 0;
  // Buffered output is written out before forking; otherwise each child would carry a copy of it.
  std::fflush(nullptr);
  while (next < records.size() || !running.empty()) {
    // Fills the free places up to the limit. The outer loop then waits for one child to end before
    // it comes back here, so with --jobs 2 the third replay starts when one of the first two is
    // done.
    while (next < records.size() && static_cast<long>(running.size()) < o.Jobs) {
      const std::size_t i = next++;
      if (jobs[i].VerdictFile.empty()) continue;  // nothing to replay
      const pid_t pid = fork();
      if (pid == 0) ExecReplay(records[i], jobs[i], o);
      if (pid < 0) continue;  // told as a replay that did not run
      running[pid] = i;
    }
    // Nothing was started and no record is left, so the loop ends here instead of waiting for
    // children that do not exist.
    if (running.empty()) continue;
    int status = 0;
    const pid_t done = wait(&status);
    if (done < 0) {
      // A signal interrupted the wait; the children are still running, so it is tried again.
      if (errno == EINTR) continue;
      break;
    }
    const auto it = running.find(done);
    if (it == running.end()) continue;
    jobs[it->second].Status = status;
    running.erase(it);
  }
}

// The first line a replay told, without what the table's row says already (the record's folder).
std::string FirstLine(const std::string& text, const std::string& dir) {
  std::string line = text.substr(0, text.find('\n'));
  // The heads are removed in this order because the second can follow the first: "problab:
  // PROBLAB_REPLAY=d: text" becomes "text" when dir is "d".
  for (const std::string& head : {std::string("problab: "), "PROBLAB_REPLAY=" + dir + ": "})
    if (line.compare(0, head.size(), head) == 0) line.erase(0, head.size());
  return line;
}

// The verdict cell of a record from what its replay left.
std::string VerdictOf(const ClassRecord& r, const Replayed& job, bool& confirmed) {
  // The causes are tried from the earliest to the latest: an unreadable session, a program that is
  // not a known work, a replay that left no usable verdict, and at last the verdict itself.
  // Confirmed is set in a single case, so every other way out leaves it false.
  confirmed = false;
  if (!r.Readable) return "повреждена: " + r.Problem;
  if (job.VerdictFile.empty()) return "не запись работы практикума (program " + r.Program + ")";
  std::string text, why, errors;
  Record::ReadFile(job.ErrorFile, errors);
  const bool told = Record::ReadFile(job.VerdictFile, text);
  const auto v = told ? Record::Verdict::ParseVerdictFile(text) : std::nullopt;
  // Without a verdict that parses, the wait status tells a crash from a refusal, and for a refusal
  // the first error line gives the reason.
  if (!v) {
    if (WIFSIGNALED(job.Status))
      return "повтор завершился аварийно (сигнал " + std::to_string(WTERMSIG(job.Status)) + ")";
    return "повтор отказал: " + FirstLine(errors, r.Dir);
  }
  using Record::Verdict::Kind;
  switch (v->What) {
    case Kind::Confirmed:
      confirmed = true;
      return "подтверждена";
    case Kind::Differs:
      // A line number above 0 names the place; otherwise the summary has to explain the
      // difference.
      return v->Line > 0 ? "отличается в строке " + std::to_string(v->Line)
                         : "отличается: " + v->Summary;
    case Kind::EndedEarly:
      return "оборвана (" + v->Summary + ")";
    case Kind::Damaged:
      return "повреждена: " + v->Summary;
    case Kind::OtherFiles:
      return "сделана на других файлах: " + v->Summary;
  }
  return "повтор отказал";
}

}  // namespace

int BatchCheck(int argc, char** argv) {
  Options o;
  try {
    o = Parse(argc, argv);
  } catch (const Usage& u) {
    Record::Tell(u.Why);
    return Record::Verdict::Refused;
  }
  std::vector<std::string> missing;
  const std::vector<ClassRecord> records = FindRecords(o.Dirs, missing);
  if (records.empty()) {
    std::string where;
    for (const std::string& dir : missing) where += (where.empty() ? "" : ", ") + dir;
    Record::Tell("check: записей не найдено (в " + where + " нет записей)");
    return Record::Verdict::Refused;
  }
  for (const std::string& dir : missing) Record::Tell("в " + dir + " нет записей");

  const char* tmp = std::getenv("TMPDIR");
  std::string work =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/problab-check-XXXXXX";
  // mkdtemp writes the chosen name over the X characters, so work holds the real path afterwards.
  if (mkdtemp(work.data()) == nullptr) {
    Record::Tell("check: временный каталог не удаётся создать (" + Record::SystemError(errno) +
                 ")");
    return Record::Verdict::Refused;
  }
  // For --html out/class.html this is "out/class-reports", beside the page.
  const std::string reports =
      o.Html.empty() ? "" : FolderOfPath(o.Html) + "/" + StemOf(o.Html) + "-reports";
  if (!reports.empty() && !Record::MakeDirectories(reports)) {
    Record::Tell("check: каталог отчётов " + reports + " не удаётся создать (" +
                 Record::SystemError(errno) + ")");
    Record::RemoveTree(work);
    return Record::Verdict::Refused;
  }

  std::vector<Replayed> jobs(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Skipped records keep an empty VerdictFile, which RunReplays and VerdictOf both take as the
    // sign that there is nothing to replay.
    if (!records[i].Readable || Suite::FindWork(records[i].Program) == nullptr) continue;
    const std::string n = std::to_string(i);
    jobs[i].VerdictFile = work + "/" + n + ".verdict";
    jobs[i].ErrorFile = work + "/" + n + ".err";
    if (!reports.empty()) jobs[i].ReportFile = reports + "/" + ReportName(i, records[i].Name);
  }
  RunReplays(records, jobs, o);

  // Two records of one work: the same program, clock and keys.
  std::map<std::string, std::vector<std::size_t>> alike;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].Readable) alike[records[i].Fingerprint].push_back(i);

  std::vector<TableRow> rows;
  int confirmed = 0, needLook = 0, copies = 0, outside = 0, fixed = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ClassRecord& r = records[i];
    TableRow row{r.Name, r.Program, r.Date, r.FirstClock, "", {}, ""};
    bool ok = false;
    row.Verdict = VerdictOf(r, jobs[i], ok);
    // A replay that failed may leave no report, so the row gets a link if the file is there. The
    // link is relative to the page, and both can be moved together.
    if (!jobs[i].ReportFile.empty() && access(jobs[i].ReportFile.c_str(), F_OK) == 0)
      row.Report = StemOf(o.Html) + "-reports/" + ReportName(i, r.Name);
    if (r.Readable && r.Version != Suite::Version)
      row.Notes.push_back("другая версия (" + (r.Version.empty() ? "не указана" : r.Version) + ")");
    if (r.FixedClock) {
      row.Notes.push_back("часы заданы PROBLAB_CLOCK");
      ++fixed;
    }
    if (r.Readable) {
      const std::vector<std::size_t>& same = alike[r.Fingerprint];
      if (same.size() > 1) {
        std::string others;
        for (std::size_t j : same)
          if (j != i) others += (others.empty() ? "" : ", ") + records[j].Name;
        row.Notes.push_back("та же работа (те же часы и клавиши), что " + others);
        // Counts every member of a group, the first one too: three records alike add 3.
        ++copies;
      }
      if (o.During && (!o.During->HoldsDate(r.Date) || !o.During->HoldsClock(r.FirstClock))) {
        row.Notes.push_back("вне урока");
        ++outside;
      }
    }
    confirmed += ok;
    // A confirmed record with a note still needs a look, and that alone makes the exit code 1.
    needLook += !ok || !row.Notes.empty();
    rows.push_back(std::move(row));
  }
  // The verdict and error files are read in the loop above, so the folder has to stay until here.
  Record::RemoveTree(work);

  std::string summary = "Итого записей: " + std::to_string(records.size()) +
                        "; подтверждены: " + std::to_string(confirmed) +
                        "; не подтверждены: " + std::to_string(records.size() - confirmed) +
                        "; копии: " + std::to_string(copies) +
                        "; часы заданы: " + std::to_string(fixed);
  if (o.During) summary += "; вне урока: " + std::to_string(outside);
  summary += "; требуют внимания: " + std::to_string(needLook) + ".";

  std::fputs(Record::InUserCodeset(TextTable(rows, summary)).c_str(), stdout);
  std::fflush(stdout);
  int code = needLook == 0 ? 0 : 1;
  // An empty path means the file was not asked for. A failed write replaces the exit code but does
  // not stop the other file from being written.
  const auto write = [&](const std::string& path, const std::string& text) {
    if (!path.empty() && !Record::WriteFile(path, text)) {
      Record::Tell("check: " + path + " не удаётся записать (" + Record::SystemError(errno) + ")");
      code = Record::Verdict::Refused;
    }
  };
  write(o.Html, HtmlTable(rows, summary));
  write(o.Csv, CsvTable(rows));
  return code;
}

}  // namespace Launcher
