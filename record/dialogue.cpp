#include "record/dialogue.h"

#include <algorithm>
#include <utility>

#include "runtime/cp866.h"

namespace Record {

std::string ScreenRows(std::string_view cells, int columns) {
  std::string rows;
  std::size_t kept = 0;  // rows up to the last one that shows anything
  for (std::size_t at = 0; columns > 0 && at < cells.size();
       at += static_cast<std::size_t>(columns)) {
    std::string_view row = cells.substr(at, static_cast<std::size_t>(columns));
    const std::size_t end = row.find_last_not_of(std::string_view(" \0", 2));
    row = row.substr(0, end == std::string_view::npos ? 0 : end + 1);
    rows += Cp866::ScreenToUtf8(row);
    rows += '\n';
    if (!row.empty()) kept = rows.size();
  }
  rows.resize(kept);
  return rows;
}

namespace {

// The lines of text that hold one of the answers typed and that the screen's rows do not show,
// blanks round them aside.
std::string AnswersNotShown(std::string_view lines, std::string_view rows,
                            const std::vector<std::string>& answers) {
  std::string out;
  while (!answers.empty() && !lines.empty()) {
    const std::size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    const std::string_view text = line.substr(first, line.find_last_not_of(' ') - first + 1);
    const bool answer = std::any_of(answers.begin(), answers.end(), [&](const std::string& a) {
      return text.find(a) != std::string_view::npos;
    });
    if (answer && rows.find(text) == std::string_view::npos) (out += line) += '\n';
  }
  return out;
}

}  // namespace

Dialogue::Dialogue(const ReportHead& head) : PageGrown(ReportStart(head)) {
  Clocks.push_back({head.Clock, 0});
}

void Dialogue::Collect() {
  const std::string finished = Lines.TakeFinished();
  TranscriptGrown += finished;
  Pending += finished;
}

void Dialogue::ScreenAtKey(std::string_view cells, int columns, bool placed, bool cleared) {
  Collect();
  ClearedSinceKept = ClearedSinceKept || cleared;
  if (!placed) {
    PageGrown += ReportText(std::exchange(Pending, {}));
    return;
  }
  // The screen shows what was written since the last key, where the program placed it; an
  // answer typed since and then wiped by the program (a figure out of range) stays on the page
  // as text before it, so that the page shows what the student answered.
  const std::string rows = ScreenRows(cells, columns);
  PageGrown += ReportText(AnswersNotShown(std::exchange(Pending, {}), rows, Answers));
  Answers.clear();
  if (cells == LastScreen) return;
  LastScreen = cells;
  ++ScreenCount;
  ScreensGrown += "[Экран " + std::to_string(ScreenCount) +
                  (ClearedSinceKept ? ", после очистки]\n" : "]\n") + rows;
  PageGrown += ReportScreen(rows, ClearedSinceKept);
  ClearedSinceKept = false;
}

void Dialogue::Picture(int number, const std::string& name, const std::string& png) {
  Collect();
  const std::string line = PictureLine(number, name);
  Lines.AddLine(line);
  const std::string finished = Lines.TakeFinished();
  TranscriptGrown += finished;
  // The page shows the picture itself in place of its marking line.
  Pending += finished.substr(0, finished.size() - line.size() - 1);
  PageGrown += ReportText(std::exchange(Pending, {}));
  PageGrown += ReportPicture(number, name, png);
}

void Dialogue::KeyByte(uint8_t code) {
  if (std::exchange(ScanNext, false)) return;
  ++Keys;
  ScanNext = code == 0;
  if (code == '\r' || code == '\n') {
    if (!Typing.empty()) Answers.push_back(Cp866::ToUtf8(std::exchange(Typing, {})));
  } else if (code == '\b') {
    if (!Typing.empty()) Typing.pop_back();
  } else if (code >= 0x20 && code != 0x7f) {
    Typing += static_cast<char>(code);
  }
}

void Dialogue::NoteClock(const std::string& time) {
  Clocks.push_back({time, Keys});
}

std::string Dialogue::TakeTranscript() {
  Collect();
  return std::exchange(TranscriptGrown, {});
}

std::string Dialogue::TakePage() {
  Collect();
  return std::exchange(PageGrown, {});
}

std::string Dialogue::PageTail(std::string_view ending) const {
  return ReportText(Pending) + ReportText(Lines.OpenLine()) + ReportEnd(ending, Clocks);
}

}  // namespace Record
