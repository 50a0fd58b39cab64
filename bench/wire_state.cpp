/*
 * Follows a byte stream as a terminal would, tracking cursor, pending wrap and colours but no cell
 * contents. Feed parses the bytes and passes SGR parameters to Apply, then AttrOf folds the
 * resulting modes into one DOS attribute. State carries over from call to call, but a half-read
 * escape sequence does not, so each one has to arrive whole.
 */
#include "bench/wire_state.h"

#include <algorithm>
#include <vector>

namespace WireState {

namespace {

constexpr int Rows = 25, Cols = 80;

void Apply(Colours& c, const std::vector<int>& params) {
  // ANSI counts red as 1 and blue as 4, DOS the other way round: SGR 31 becomes 4, and 91 becomes
  // 12.
  static const int Dos[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int v : params) {
    if (v == 0)
      c = Colours{};
    else if (v == 1)
      c.Bold = true;
    else if (v == 5)
      c.Blink = true;
    else if (v == 7)
      c.Reverse = true;
    else if (v == 22)
      c.Bold = false;
    else if (v == 25)
      c.Blink = false;
    else if (v == 27)
      c.Reverse = false;
    else if (v == 39)
      c.Fg = 7;
    else if (v == 49)
      c.Bg = 0;
    else if (v >= 30 && v <= 37)
      c.Fg = Dos[v - 30];
    else if (v >= 90 && v <= 97)
      c.Fg = Dos[v - 90] + 8;
    else if (v >= 40 && v <= 47)
      c.Bg = Dos[v - 40];
  }
}

// Bold supplies the intensity bit and blink the top bit: bold colour 6 on background 1 gives 14 +
// 16 = 30. Reverse does not swap the colours but yields black on grey, 112, whatever they were.
int AttrOf(const Colours& c) {
  int fg = c.Fg | (c.Bold ? 8 : 0), bg = c.Bg;
  if (c.Reverse) fg = 0, bg = 7;
  return fg | bg << 4 | (c.Blink ? 128 : 0);
}

}  // namespace

void Feed(State& s, std::string_view b) {
  for (std::size_t i = 0; i < b.size(); ++i) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c == 0x1b && i + 1 < b.size() && b[i + 1] == '[') {
      std::size_t j = i + 2;
      const bool priv = j < b.size() && b[j] == '?';
      if (priv) ++j;
      std::vector<int> p;
      // -1 means no digit since the last separator. An omitted parameter thus becomes 0, as in
      // ";5" giving 0 and 5, while a sequence without parameters leaves the list empty.
      int n = -1;
      for (; j < b.size() && ((b[j] >= '0' && b[j] <= '9') || b[j] == ';'); ++j) {
        if (b[j] == ';')
          p.push_back(std::max(n, 0)), n = -1;
        else
          n = std::max(n, 0) * 10 + (b[j] - '0');
      }
      if (n >= 0 || !p.empty()) p.push_back(std::max(n, 0));
      if (j >= b.size()) break;
      const char f = b[j];
      const int p1 = p.empty() || p[0] == 0 ? 1 : p[0];
      i = j;
      // Private sequences, such as the one that shows or hides the cursor, change nothing kept
      // here.
      if (priv) continue;
      // A colour change between the last column and the next character must not lose the wrap that
      // is due.
      if (f != 'm') s.PendingWrap = false;
      switch (f) {
        case 'H':
          s.Y = std::min(p1, Rows) - 1;
          s.X = std::min(p.size() > 1 && p[1] > 0 ? p[1] : 1, Cols) - 1;
          break;
        case 'A':
          s.Y = std::max(s.Y - p1, 0);
          break;
        case 'B':
          s.Y = std::min(s.Y + p1, Rows - 1);
          break;
        case 'C':
          s.X = std::min(s.X + p1, Cols - 1);
          break;
        case 'D':
          s.X = std::max(s.X - p1, 0);
          break;
        // Setting the scroll region also homes the cursor.
        case 'r':
          s.X = s.Y = 0;
          break;
        case 'm':
          Apply(s.Sgr, p.empty() ? std::vector<int>{0} : p);
          s.Attr = AttrOf(s.Sgr);
          break;
        default:
          break;
      }
    } else if (c == '\r') {
      s.X = 0, s.PendingWrap = false;
    } else if (c == '\n') {
      s.Y = std::min(s.Y + 1, Rows - 1), s.PendingWrap = false;
    } else if (c == '\b') {
      s.X = std::max(s.X - 1, 0), s.PendingWrap = false;
    } else if (c >= 0x20 && (c < 0x80 || c >= 0xC0)) {  // a character (not a UTF-8 trail byte)
      // A glyph in column 79 leaves the cursor there with the wrap pending. The next glyph goes to
      // column 0 of the following row, and the cursor ends at column 1.
      if (s.PendingWrap) s.X = 0, s.Y = std::min(s.Y + 1, Rows - 1), s.PendingWrap = false;
      if (s.X == Cols - 1)
        s.PendingWrap = true;
      else
        ++s.X;
    }
  }
}

}  // namespace WireState
