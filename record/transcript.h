// The dialogue as the student saw it, as UTF-8 lines: the characters the program writes to the
// text screen in order, as the plain stream shows them (CR and the bell dropped, a line end
// "\n", positioning not shown), except that a Backspace takes back the last character of the
// line, as "\b \b" erased it on the screen. A picture is a line of its own where it was shown.
#pragma once

#include <string>
#include <string_view>

namespace Record {

class Transcript {
 public:
  void Write(std::string_view cp866);
  // A line of its own (UTF-8, without the line end): a line being written ends first.
  void AddLine(std::string_view utf8);
  // The lines finished since the last call, each with its "\n", taken.
  std::string TakeFinished();
  // The line being written, UTF-8.
  std::string OpenLine() const;

 private:
  std::string Finished;  // UTF-8
  std::string Line;      // CP866
};

// The transcript line that marks a picture: "[Рисунок 1: picture-001.png]".
std::string PictureLine(int number, std::string_view fileName);

}  // namespace Record
