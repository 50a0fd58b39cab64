// The dialogue as the student saw it, as UTF-8 lines: the characters the program writes to the
// text screen in order, as the plain stream shows them (the bell dropped, a line end "\n",
// positioning not shown), except that on its line CR goes back to the start and Backspace one
// character, and what is written then covers what was there, as on the screen (the echo
// "\b \b" of an erased character, a share done shown and erased before the results). A line
// longer than the screen goes on on the next line, where the screen went on, and text placed
// elsewhere on the screen (after a move of the cursor) begins a line of its own; a control code
// that is not acted on is the picture the screen showed for it (the arrows of a help line).
// Blanks at the end of a line, which nobody sees, are left out. A picture is a line of its own
// where it was shown.
#pragma once

#include <string>
#include <string_view>

namespace Record {

class Transcript {
 public:
  static constexpr std::size_t ScreenWidth = 80;  // the text screen's, where its rows wrap

  void Write(std::string_view cp866);
  // The text goes on elsewhere on the screen: a line being written ends.
  void Break();
  // A line of its own (UTF-8, without the line end): a line being written ends first.
  void AddLine(std::string_view utf8);
  // The lines finished since the last call, each with its "\n", taken.
  std::string TakeFinished();
  // The line being written, UTF-8; and as written, CP866, to see cheaply whether it changed.
  std::string OpenLine() const;
  std::string_view OpenCp866() const { return Line; }

 private:
  void EndLine();
  std::string Finished;    // UTF-8
  std::string Line;        // CP866
  std::size_t Column = 0;  // where the next character goes on Line
};

// The transcript line that marks a picture: "[Рисунок 1: picture-001.png]".
std::string PictureLine(int number, std::string_view fileName);

}  // namespace Record
