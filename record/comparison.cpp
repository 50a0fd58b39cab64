/*
 * Splits two transcripts into lines and walks them in step, returning the first difference, or
 * nullopt when they agree. Lines that are equal and parse as a picture's marking line are also put
 * to the caller's pictureSame. Whether the record is complete decides how its end is judged.
 */
#include "record/comparison.h"

#include <vector>

#include "record/transcript.h"

namespace Record {

namespace {

// The lines of a text; a last line without its line end counts as a line.
std::vector<std::string> Lines(std::string_view text, bool& lastCut) {
  std::vector<std::string> lines;
  // "a\nb" gives two lines and true, "a\n" one line and false, an empty text no lines and false.
  lastCut = !text.empty() && text.back() != '\n';
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

bool ParsePictureLine(std::string_view line, int& number, std::string& fileName) {
  const std::string head = "[Рисунок ";
  if (line.substr(0, head.size()) != head || line.empty() || line.back() != ']') return false;
  // The head ends in a blank, so a line that also ends in ']' is longer than the head and this
  // length cannot wrap.
  std::string_view rest = line.substr(head.size(), line.size() - head.size() - 1);
  const std::size_t colon = rest.find(": ");
  if (colon == std::string_view::npos || colon == 0) return false;
  int n = 0;
  for (char c : rest.substr(0, colon)) {
    // Testing n before it grows keeps it at 999999 or less, so the int cannot overflow.
    if (c < '0' || c > '9' || n > 99999) return false;
    n = n * 10 + (c - '0');
  }
  number = n;
  fileName = rest.substr(colon + 2);
  // Rebuilding the line refuses any spelling PictureLine would not write. Both outputs are already
  // set by then, even when the result is false.
  return PictureLine(number, fileName) == line;
}

std::optional<Difference> Compare(std::string_view recorded, std::string_view replayed,
                                  bool recordComplete,
                                  const std::function<bool(int, const std::string&)>& pictureSame) {
  bool recordedCut = false, replayedCut = false;
  const std::vector<std::string> a = Lines(recorded, recordedCut);
  const std::vector<std::string> b = Lines(replayed, replayedCut);
  for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
    Difference d;
    d.Line = static_cast<int>(i) + 1;
    if (i < a.size()) d.Recorded = a[i];
    if (i < b.size()) d.Replayed = b[i];
    if (i >= a.size()) {
      if (!recordComplete) return std::nullopt;  // the replay goes on where the record broke off
      return d;
    }
    if (i >= b.size()) return d;
    const bool last = i + 1 == a.size();
    // A cut last line need only begin the replayed one: "Sig" matches "Sigma = 1". It skips the
    // picture check, even if it looks whole.
    if (last && !recordComplete && recordedCut) {
      if (b[i].compare(0, a[i].size(), a[i]) != 0) return d;
      continue;
    }
    if (a[i] != b[i]) return d;
    int number = 0;
    std::string name;
    if (ParsePictureLine(a[i], number, name) && !pictureSame(number, name)) {
      d.Picture = name;
      return d;
    }
  }
  // The same lines, but a line end more or less at the end.
  if (recordComplete && recordedCut != replayedCut) {
    // The line counts are equal here and differing cut flags mean one text is not empty, so back()
    // has a line on both sides.
    Difference d;
    d.Line = static_cast<int>(a.size());
    d.Recorded = a.back() + (recordedCut ? "" : "\n");
    d.Replayed = b.back() + (replayedCut ? "" : "\n");
    return d;
  }
  return std::nullopt;
}

}  // namespace Record
