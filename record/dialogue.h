// What the student saw, as a record keeps it and as its replay sees it again, fed the same calls
// by both: the flowing transcript, the text screens kept at keys (screens.txt) and the page
// (report.html). A work that places text itself (a menu, a full screen, a title screen) is read
// best as its screens: the text it wrote since the last key is left out of the page when the
// screen at the key shows it; a work that writes line by line is read as its transcript. The
// page thus comes out the same, byte for byte, from the record and from a faithful replay.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "record/html_report.h"
#include "record/transcript.h"

namespace Record {

class Dialogue {
 public:
  explicit Dialogue(const ReportHead& head);

  void Write(std::string_view cp866) { Lines.Write(cp866); }
  void TextMoved() { Lines.Break(); }
  // The text screen (CP866 cells, row by row) when a key is taken; placed and cleared as the
  // console tells them since the last key.
  void ScreenAtKey(std::string_view cells, int columns, bool placed, bool cleared);
  // A picture taken: its number, its file's name, and the PNG that the page shows.
  void Picture(int number, const std::string& name, const std::string& png);
  // A key byte taken (an extended key is two, 0 and its scan code, and counts as one key).
  void KeyByte(uint8_t code);
  // A seeding that read the clock anew, after the keys taken so far.
  void NoteClock(const std::string& time);

  // What grew since the last call of each, taken.
  std::string TakeTranscript();
  std::string TakeScreens() { return std::exchange(ScreensGrown, {}); }
  std::string TakePage();
  // What ends each file now: the transcript's open line; the page's open text and its end.
  std::string TranscriptTail() const { return Lines.OpenLine(); }
  std::string PageTail(std::string_view ending) const;
  // Whether a tail may have changed since this was last asked: cheap, for the flush at a wait.
  std::string_view OpenCp866() const { return Lines.OpenCp866(); }
  std::size_t ClockCount() const { return Clocks.size(); }

 private:
  void Collect();
  Transcript Lines;
  std::string TranscriptGrown, ScreensGrown, PageGrown;
  std::string Pending;  // finished lines since the last key, until the key tells how they read
  std::string LastScreen;
  int ScreenCount = 0;
  bool ClearedSinceKept = false;
  std::vector<ClockRead> Clocks;
  int Keys = 0;
  bool ScanNext = false;
  // The line being typed (CP866), and the lines typed and ended with Enter since the last key
  // at which the program placed text (UTF-8).
  std::string Typing;
  std::vector<std::string> Answers;
};

// A screen's rows as UTF-8 lines, each without its trailing blanks, the blank rows at the
// bottom left out; every cell as the screen showed it (the arrows of a help line as arrows).
std::string ScreenRows(std::string_view cells, int columns);

}  // namespace Record
