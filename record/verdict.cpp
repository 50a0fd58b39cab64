/*
 * Turns what a replay found into a Result, says it to the user and ends the process. The builders
 * (Differs, FileDiffers, EndedEarly, Damaged, OtherFiles) word a Result; Conclude adds the
 * session's notes, prints them, writes the verdict file and exits. ParseVerdictFile reads that
 * file back, so the two must keep the same "kind", "line" and "summary" prefixes. Conclude does
 * not return, so WriteReport has to be called before it.
 */
#include "record/verdict.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "record/html_report.h"
#include "record/messages.h"
#include "record/plain_files.h"
#include "record/visible_text.h"

namespace Record::Verdict {

namespace {

struct Named {
  Kind What;
  std::string_view Name;
  int Exit;
};
// One row per Kind, searched by all three lookups below. Exit code 2 is left out because it is
// Refused. The words go into verdict files and are matched exactly on reading, so renaming one
// makes files already written unreadable.
constexpr std::array<Named, 5> Kinds = {{{Kind::Confirmed, "confirmed", 0},
                                         {Kind::Differs, "differs", 1},
                                         {Kind::EndedEarly, "ended-early", 3},
                                         {Kind::Damaged, "damaged", 4},
                                         {Kind::OtherFiles, "other-files", 5}}};

// No value means that side's transcript had ended, and it is shown without quotes, so it cannot be
// taken for an empty line, which shows as "".
std::string Quoted(const std::optional<std::string>& line) {
  return line ? "\"" + Visible(*line) + "\"" : "(протокол кончился)";
}

// How a recorded work ended early, as the session's end line says it.
std::string EndedHow(std::string_view end) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Known = {{
      {"early: end of input", "кончился ввод"},
      {"early: interrupted (SIGINT)", "работу прервали, Ctrl-C"},
      {"early: hang-up (SIGHUP)", "терминал закрыт"},
      {"early: terminated (SIGTERM)", "работу завершили сигналом SIGTERM"},
      {"early: quit (SIGQUIT)", "работу завершили сигналом SIGQUIT"},
  }};
  // Tested first: an empty text would otherwise fall through to Visible and leave empty brackets
  // in EndedEarly's sentence.
  if (end.empty()) return "у записи нет строки конца";
  for (const auto& [line, how] : Known)
    if (end == line) return std::string(how);
  if (end == "early: crashed") return "программа завершилась аварийно";
  // An end text not known here is shown as the record has it, with its control characters escaped.
  return Visible(end);
}

// The clocks of the session: the first, and each one read anew after keys.
std::vector<ClockRead> Clocks(const Session& session) {
  // The first clock goes in before any event, with 0 keys, so the list is never empty and Notes
  // can take front() unchecked.
  std::vector<ClockRead> clocks{{Generator::FormatTimeOfDay(session.Clock), 0}};
  int keys = 0;
  for (const Event& e : session.Events) {
    // Keys are counted across the whole session, not since the last clock: the events Key, Key,
    // Clock, Key, Clock give KeysBefore 2 and then 3.
    if (e.What == Event::Kind::Key) ++keys;
    if (e.What == Event::Kind::Clock) clocks.push_back({Generator::FormatTimeOfDay(e.Time), keys});
  }
  return clocks;
}

std::string Notes(const Session& session) {
  // A session without a program name gives no notes, and Conclude then prints the verdict alone.
  if (session.Program.empty()) return {};
  const std::vector<ClockRead> clocks = Clocks(session);
  std::string out = "  работа " + Visible(session.Program) + " начата " + Visible(session.Date) +
                    ", первый засев " + clocks.front().Time;
  out += session.FixedClock ? "; часы заданы PROBLAB_CLOCK, а не прочитаны у системы\n"
                            : "; часы прочитаны у системы\n";
  // Entry 0 is the first seeding, already told above, so this line appears only when there are
  // later ones, and the loop starts at 1.
  if (clocks.size() > 1) {
    out += "  засевы после клавиш:";
    for (std::size_t i = 1; i < clocks.size(); ++i)
      out += (i > 1 ? "," : "") + std::string(" ") + clocks[i].Time + " (после клавиши " +
             std::to_string(clocks[i].KeysBefore) + ")";
    out += "\n";
  }
  out += "  " + ReproducingLine(clocks) + "\n";
  return out;
}

// write may take only part of the text, so the part taken is cut off and the rest tried again. A
// call interrupted by a signal is repeated; another error, or a write of nothing, gives false.
bool WriteWhole(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

int ExitCode(Kind kind) {
  for (const Named& k : Kinds)
    if (k.What == kind) return k.Exit;
  // Reached only by a value without a row in Kinds, which then never passes for a confirmation
  // (0).
  return Refused;
}

std::string_view KindName(Kind kind) {
  for (const Named& k : Kinds)
    if (k.What == kind) return k.Name;
  return {};
}

std::optional<Kind> KindOfName(std::string_view name) {
  for (const Named& k : Kinds)
    if (k.Name == name) return k.What;
  return std::nullopt;
}

Result Differs(const Difference& d) {
  Result r{Kind::Differs, d.Line, "Запись не подтверждена: ", ""};
  const std::string where = "строка " + std::to_string(d.Line) + " протокола transcript.txt";
  // A difference that names a picture is told by the picture, with the transcript line only as its
  // place; the recorded and replayed lines are not quoted.
  if (!d.Picture.empty()) {
    r.Text += "рисунок " + Visible(d.Picture) + " (" + where + ") не тот, что показала программа";
    r.Summary = "рисунок " + Visible(d.Picture);
    return r;
  }
  r.Text +=
      where + "\n  в записи:    " + Quoted(d.Recorded) + "\n  при повторе: " + Quoted(d.Replayed);
  r.Summary = "строка " + std::to_string(d.Line);
  return r;
}

Result FileDiffers(std::string_view name, std::string_view how, std::string_view summary) {
  // Line stays 0, since the difference is not at a transcript line; the place, if there is one, is
  // in the summary.
  return {Kind::Differs, 0, "Запись не подтверждена: " + std::string(name) + " " + std::string(how),
          std::string(summary)};
}

Result EndedEarly(std::string_view endLine) {
  const std::string how = EndedHow(endLine);
  return {
      Kind::EndedEarly, 0,
      "Запись оборвана (" + how + "): до места обрыва она подтверждена, дальше проверить нечего",
      how};
}

Result Damaged(std::string_view what) {
  return {Kind::Damaged, 0, "Запись повреждена: " + Visible(what), Visible(what)};
}

Result OtherFiles(std::string_view what) {
  return {Kind::OtherFiles, 0, "Запись сделана на других файлах: " + Visible(what), Visible(what)};
}

// Counts the line ends in the common beginning: "a\nb" and "a\nc" agree on "a\n", which gives 2.
// When one text is the beginning of the other, the result is the line where the shorter one stops.
// Equal texts give the number of their last line, so the result means something only for texts
// known to differ.
int FirstDifferentLine(std::string_view a, std::string_view b) {
  int line = 1;
  for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) line += a[i] == '\n';
  return line;
}

void WriteReport(const Output& out, const std::string& page) {
  // An empty path means no page was asked for. A failed write is only told: it changes neither the
  // verdict nor the exit code.
  if (out.ReportPath.empty()) return;
  if (!WriteFile(out.ReportPath, page))
    Tell("отчёт повтора не удаётся записать в " + out.ReportPath + " (" + SystemError(errno) + ")");
}

void Conclude(const Output& out, const Result& result, const Session& session) {
  // A confirmation has fixed wording here, so its Result needs no Text.
  const std::string text =
      (result.What == Kind::Confirmed ? std::string("Запись подтверждена") : result.Text) + "\n" +
      Notes(session);
  WriteWhole(out.Fd, InUserCodeset(text));
  if (!out.VerdictPath.empty() &&
      !WriteFile(out.VerdictPath, "kind " + std::string(KindName(result.What)) + "\nline " +
                                      std::to_string(result.Line) + "\nsummary " + result.Summary +
                                      "\n"))
    Tell("вердикт не удаётся записать в " + out.VerdictPath + " (" + SystemError(errno) + ")");
  // _exit skips the stdio flush and the exit handlers, so messages still buffered for standard
  // error are pushed out by hand. The verdict itself went straight to the descriptor and needs no
  // flush.
  std::fflush(stderr);
  _exit(ExitCode(result.What));
}

// Only the kind is required: without one, or with an unknown word, there is no result. A missing
// line or summary keeps its default, other lines are skipped, and of repeated ones the last
// counts.
std::optional<Written> ParseVerdictFile(std::string_view text) {
  Written w;
  bool haveKind = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without its line end is still read; emptying the text then ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.substr(0, 5) == "kind ") {
      const auto kind = KindOfName(line.substr(5));
      if (!kind) return std::nullopt;
      w.What = *kind;
      haveKind = true;
    } else if (line.substr(0, 5) == "line ") {
      // atoi gives 0 for text that is not a number, the same value as for a verdict without a
      // line.
      w.Line = std::atoi(std::string(line.substr(5)).c_str());
    } else if (line.substr(0, 8) == "summary ") {
      w.Summary = line.substr(8);
    }
  }
  if (!haveKind) return std::nullopt;
  return w;
}

}  // namespace Record::Verdict
