// report.html: one page that holds the whole record, for the notebook: the program's title, the
// date beside the first clock read, whether the clock was fixed, then what the student saw in
// order: the flowing transcript in monospace blocks, each text screen kept at a key as a block of
// its own (a thin rule where the screen was cleared), each picture at its place (drawn at
// 1280 x 960 and embedded as a data URI: no other file, no script); at the end every clock the
// work read and the line that reproduces them; a print style sheet for A4.
// The page is written as the work goes: the growing part, and an ending that each flush writes
// anew, so that the file on the disk is always a whole page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Record {

struct ReportHead {
  std::string Program, Title, Version, Date, Clock;
  bool FixedClock = false;  // PROBLAB_CLOCK gave the time, not the system's clock
};

// A seeding that read the clock: its time (HH:MM:SS.CC) and how many keys came before it.
struct ClockRead {
  std::string Time;
  int KeysBefore = 0;
};

std::string ReportStart(const ReportHead& head);  // up to the opening of the transcript block
std::string ReportText(std::string_view utf8);    // transcript text, escaped
// A picture at its place: png is the picture drawn at the report's size (record/printed_picture.h),
// the caption names the 640 x 200 file that the record keeps and a replay compares.
std::string ReportPicture(int number, std::string_view fileName, std::string_view png);
// A text screen kept at a key: its rows, UTF-8; cleared puts a rule before it.
std::string ReportScreen(std::string_view rowsUtf8, bool cleared);
// The closing of the page after the text: ending is the note under the transcript, then the
// clocks the work read (the first is the head's).
std::string ReportEnd(std::string_view ending, const std::vector<ClockRead>& clocks = {});
// The line that reproduces every seeding by hand, or says that none can.
std::string ReproducingLine(const std::vector<ClockRead>& clocks);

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
