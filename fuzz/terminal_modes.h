// What a program leaves of the terminal beyond its termios modes, modelled from what it wrote
// as the terminal applies it: the cursor shown or hidden, the alternate screen, the scroll
// region and the colours of the text that follows. A run must leave them as it found them, the
// state of a fresh terminal; the sequences that change nothing of these are passed over.
#pragma once

#include <string>
#include <string_view>

namespace Fuzz {

class TerminalModes {
 public:
  explicit TerminalModes(int rows = 24) : Rows(rows) {}
  // The output in pieces as it arrives: a sequence may be split between two.
  void Feed(std::string_view bytes);
  // What differs from a fresh terminal, as one line ("cursor hidden, alternate screen on");
  // empty when nothing does.
  std::string Left() const;

 private:
  enum class State { Ground, Escape, Csi, String, StringEscape };
  void Csi(char final);
  void Sgr();
  void Reset();

  int Rows;
  State At = State::Ground;
  bool OscString = false;  // an OSC string also ends at BEL
  std::string Params;      // of the control sequence being read
  bool CursorHidden = false, Alternate = false;
  int Top = 1, Bottom = 0;               // the scroll region; 0 is the last row
  int Foreground = -1, Background = -1;  // -1: the terminal's default
  unsigned Rendition = 0;                // bold, underline, reverse, ... set
};

}  // namespace Fuzz
