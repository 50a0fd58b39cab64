// What a terminal's cursor and colours are after the bytes it was sent, as far as the least
// bytes of a screen change depend on them: a program's output through a pseudo terminal (line
// feeds already with their carriage returns), 80 x 25, the sequences of the console's renderer.
#pragma once

#include <string_view>

namespace WireState {

// The SGR state: colours and the bold, blink and reverse modes.
struct Colours {
  int Fg = 7, Bg = 0;
  bool Bold = false, Blink = false, Reverse = false;
};

struct State {
  int X = -1, Y = -1;  // the cursor, 0-based; -1 unknown
  int Attr = -1;       // the DOS attribute the colours stand for; -1 unknown
  bool PendingWrap = false;
  Colours Sgr;
};

void Feed(State& s, std::string_view bytes);

}  // namespace WireState
