// A replay against its record: the transcripts line by line, and the pictures where both show
// the same marking line. A record that ended early is compared as far as it goes: its last line
// may have been cut off in the middle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Record {

struct Difference {
  int Line = 0;                         // 1-based line of the recorded transcript
  std::optional<std::string> Recorded;  // nullopt: the transcript has ended
  std::optional<std::string> Replayed;  // nullopt: the replay has ended
  std::string Picture;                  // the file name when the picture of the line differs
};

// pictureSame(number, fileName) tells whether the recorded picture of a marking line is the one
// the replay showed there.
std::optional<Difference> Compare(std::string_view recorded, std::string_view replayed,
                                  bool recordComplete,
                                  const std::function<bool(int, const std::string&)>& pictureSame);

// The number and file name of a picture's marking line, when the line is one.
bool ParsePictureLine(std::string_view line, int& number, std::string& fileName);

}  // namespace Record
