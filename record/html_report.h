// report.html: one page that holds the whole record, for the notebook: the program's title, the
// date and the seed line, then the transcript in a monospace block with each picture at its
// place (embedded as a data URI: no other file, no script), with a print style sheet for A4.
// The page is written as the work goes: the growing part, and an ending that each flush writes
// anew, so that the file on the disk is always a whole page.
#pragma once

#include <string>
#include <string_view>

namespace Record {

struct ReportHead {
  std::string Program, Title, Version, Date, Clock;
};

std::string ReportStart(const ReportHead& head);  // up to the opening of the transcript block
std::string ReportText(std::string_view utf8);    // transcript text, escaped
std::string ReportPicture(int number, std::string_view fileName, std::string_view png);
// The closing of the page after the text: ending is the note under the transcript.
std::string ReportEnd(std::string_view ending);

// The notes of the three ways the page can end.
inline constexpr std::string_view EndingComplete = "Работа завершена.";
inline constexpr std::string_view EndingRunning =
    "Запись обрывается здесь: работа ещё шла или была прервана.";
inline constexpr std::string_view EndingNoInput = "Запись прервана: ввод кончился.";

// Text as HTML: & < > " escaped; control characters other than tab and line end shown as
// their control pictures (U+2400 + code), which a page may hold.
std::string EscapeHtml(std::string_view utf8);
std::string Base64(std::string_view bytes);

}  // namespace Record
