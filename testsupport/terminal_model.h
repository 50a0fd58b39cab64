// A terminal's screen after the bytes a program sent it: UTF-8 text, CR, LF, BS, BEL and the
// sequences of the console's renderer (CUP, CUU, CUD, CUF, CUB, EL, ED 2, DECSTBM, SGR, DECTCEM),
// with the pending wrap of the last column. A sequence or a character cut between two feeds is
// joined. Anything else, and what the renderer never needs to send (an SGR that changes nothing,
// two with nothing between), is noted as a fault: a test sees exactly what a real terminal would
// show and fails on the rest, a measurement reads the cursor and colours and goes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

class TerminalModel {
 public:
  // A terminal fresh from its reset, or one whose cursor and colours nothing has set yet (-1).
  enum class Start { Home, Unknown };
  TerminalModel(int rows, int cols, Start start = Start::Home);

  void Feed(std::string_view bytes);
  // The faults noted since the last call.
  std::vector<std::string> TakeFaults();
  // A sequence or character begun and not finished.
  bool MidSequence() const { return !Pending.empty(); }

  Console::Cell At(int x, int y) const { return Grid[static_cast<std::size_t>(y * Cols + x)]; }

  int Rows, Cols;
  int X = 0, Y = 0;  // the cursor, 0-based; -1 unknown
  int Attr = 7;      // the DOS attribute of the colours; -1 unknown
  bool PendingWrap = false;
  bool CursorVisible = true;
  int Scrolled = 0;  // lines scrolled off the top of the whole screen

 private:
  std::vector<Console::Cell> Grid;
  std::vector<std::string> Faults;
  std::string Pending;
  bool AttrKnown = false;    // an SGR was seen
  bool SentText = true;      // something was drawn since the last SGR
  int Top = 0, Bottom = -1;  // scrolling region; Bottom -1 is the last row

  int RegionBottom() const { return Bottom < 0 ? Rows - 1 : Bottom; }
  void Fault(std::string what) { Faults.push_back(std::move(what)); }
  void Put(uint8_t c);
  void LineFeed();
  void Sgr(const std::vector<int>& p);
  // The sequence at the start of b; its length, or 0 when b ends inside it.
  std::size_t Escape(std::string_view b);
  void Csi(char final, bool priv, const std::vector<int>& p);
};
