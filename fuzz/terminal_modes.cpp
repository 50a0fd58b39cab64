/*
 * Follows the escape sequences in a program's output through a small state machine and keeps the
 * few settings they change. Feed sorts each byte by state and hands a finished control sequence to
 * Csi, which reads modes and the scroll region itself and passes colours to Sgr. State and
 * half-read parameters live in the object between calls, so Left is meaningful after any number of
 * Feed calls.
 */
#include "fuzz/terminal_modes.h"

#include <cstdlib>
#include <vector>

namespace Fuzz {

namespace {

// The numbers of a parameter string ("1;31" or "?1049"), an empty one as 0.
std::vector<int> Numbers(std::string_view params) {
  // Starting with one 0 means the result is never empty, so callers may read n[0]; "3;" gives {3,
  // 0}. Other characters, such as the leading '?', are skipped, and the cap keeps a long run of
  // digits from overflowing int.
  std::vector<int> n{0};
  for (char c : params) {
    if (c == ';' || c == ':')
      n.push_back(0);
    else if (c >= '0' && c <= '9')
      n.back() = std::min(n.back() * 10 + (c - '0'), 100000);
  }
  return n;
}

}  // namespace

void TerminalModes::Feed(std::string_view bytes) {
  for (const char c : bytes) {
    switch (At) {
      case State::Ground:
        if (c == '\x1b') At = State::Escape;
        break;
      case State::Escape:
        // Any byte not handled below ends a two-character sequence that changes nothing tracked
        // here.
        At = State::Ground;
        if (c == '[') {
          At = State::Csi;
          Params.clear();
        } else if (c == 'P' || c == '_' || c == ']' || c == '^' || c == 'X') {
          At = State::String;  // DCS (sixel), APC (kitty), OSC, PM, SOS: up to the terminator
          OscString = c == ']';
        } else if (c == 'c') {
          Reset();
        } else if (c == '\x1b') {
          At = State::Escape;
        }
        break;
      case State::Csi:
        if (c >= 0x40 && c <= 0x7e) {
          Csi(c);
          At = State::Ground;
        } else if (c == '\x1b') {
          At = State::Escape;  // a sequence broken off
        } else if (Params.size() < 64) {
          // Parameters past 64 characters are dropped, but the sequence still runs to its final
          // byte.
          Params += c;
        }
        break;
      case State::String:
        if (c == '\x1b')
          At = State::StringEscape;
        else if (c == '\a' && OscString)
          At = State::Ground;
        break;
      case State::StringEscape:
        At = c == '\\' ? State::Ground : c == '\x1b' ? State::StringEscape : State::String;
        break;
    }
  }
}

void TerminalModes::Csi(char final) {
  const bool isPrivate = !Params.empty() && Params[0] == '?';
  if (isPrivate && (final == 'h' || final == 'l')) {
    for (int mode : Numbers(Params)) {
      if (mode == 25) CursorHidden = final == 'l';
      if (mode == 1049 || mode == 1047 || mode == 47) Alternate = final == 'h';
    }
  } else if (Params.find_first_of("?<=>") == std::string::npos) {
    // Sequences marked with ?, <, = or > are kept out, since there m and r have other meanings.
    if (final == 'm') Sgr();
    if (final == 'r') {
      const std::vector<int> n = Numbers(Params);
      Top = std::max(n[0], 1);
      // A bottom at or past the last row is stored as 0, so on 24 rows "1;24" equals the full
      // screen of a fresh terminal.
      Bottom = n.size() > 1 && n[1] < Rows ? n[1] : 0;
    }
  }
}

void TerminalModes::Sgr() {
  const std::vector<int> n = Numbers(Params);
  for (std::size_t i = 0; i < n.size(); ++i) {
    const int p = n[i];
    if (p == 0) {
      Foreground = Background = -1;
      Rendition = 0;
    } else if (p >= 1 && p <= 9) {
      Rendition |= 1u << p;
    } else if (p == 22) {
      Rendition &= ~((1u << 1) | (1u << 2));
    } else if (p >= 23 && p <= 29) {
      // Codes 23 to 29 switch off 3 to 9: 27 clears bit 7, which 7 had set.
      Rendition &= ~(1u << (p - 20));
    } else if ((p >= 30 && p <= 37) || (p >= 90 && p <= 97)) {
      Foreground = p;
    } else if (p == 39) {
      Foreground = -1;
    } else if ((p >= 40 && p <= 47) || (p >= 100 && p <= 107)) {
      Background = p;
    } else if (p == 49) {
      Background = -1;
    } else if (p == 38 || p == 48) {
      // 38;5;N and 38;2;R;G;B: the colour's own numbers are not parameters.
      (p == 38 ? Foreground : Background) = 256 + p;
      // The loop's own ++i follows: in 38;5;1 the skip of 2 lands on the 1, which is then not
      // taken for bold.
      if (i + 1 < n.size()) i += n[i + 1] == 5 ? 2 : n[i + 1] == 2 ? 4 : 1;
    }
  }
}

// Rows survives because it is passed to the new object; everything else returns to its initial
// value.
void TerminalModes::Reset() {
  *this = TerminalModes(Rows);
}

std::string TerminalModes::Left() const {
  std::string left;
  auto add = [&](const std::string& what) { left += (left.empty() ? "" : ", ") + what; };
  if (CursorHidden) add("cursor hidden");
  if (Alternate) add("alternate screen on");
  if (Top != 1 || Bottom != 0)
    add("scroll region " + std::to_string(Top) + ".." +
        (Bottom == 0 ? std::to_string(Rows) : std::to_string(Bottom)));
  if (Foreground != -1 || Background != -1 || Rendition != 0) add("colours not reset");
  return left;
}

}  // namespace Fuzz
