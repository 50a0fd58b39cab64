// A terminal's screen after the bytes a program sent it: UTF-8 text, CR, LF, BS, BEL and the
// sequences of the console's renderer (CUP, CUU, CUD, CUF, CUB, EL, ED, DECSTBM, SGR, DECTCEM),
// with the pending wrap of the last column, and what the terminal keeps beyond the screen: the
// cursor shown or hidden, the alternate screen, the scroll region and the colours of the text
// that follows. A sequence or a character cut between two feeds is joined.
//
// What it reads is one of two wires. The renderer's: anything else, and what the renderer
// never needs to send (an SGR that changes nothing, two with nothing between), is noted as a
// fault, so a test sees exactly what a real terminal would show and fails on the rest, and a
// measurement reads the cursor and colours and goes on. Or any program's: the alternate screen
// is a screen of its own, the pictures (DCS incl. sixel, APC incl. kitty graphics, OSC, PM,
// SOS) are passed over up to their terminator, and so is every sequence the model does not
// apply, without a fault; that is what the random-input test reads, to ask what a run leaves of
// the terminal. Either way each byte costs the same whatever came before it.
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
  enum class Wire { Renderer, AnyProgram };
  TerminalModel(int rows, int cols, Start start = Start::Home, Wire wire = Wire::Renderer);

  void Feed(std::string_view bytes);
  // The faults noted since the last call (always none on any program's wire).
  std::vector<std::string> TakeFaults();
  // A sequence or character begun and not finished.
  bool MidSequence() const { return Reading != State::Ground; }

  // The screen shown: the alternate one while it is on.
  Console::Cell At(int x, int y) const { return Grid[static_cast<std::size_t>(y * Cols + x)]; }

  // What differs from a fresh terminal beyond the screen, as one line ("cursor hidden,
  // alternate screen on"); empty when nothing does.
  std::string ModesLeft() const;

  // The colours and renditions that SGR set: a colour as the SGR parameter that chose it
  // (30..37, 90..97; 40..47, 100..107; 294 or 304 for one of 256 or of RGB), -1 the default.
  struct Pen {
    int Foreground = -1, Background = -1;
    unsigned Renditions = 0;  // bit n: SGR n (bold, faint, italic, underline, blink, ...)
    bool IsDefault() const { return Foreground < 0 && Background < 0 && Renditions == 0; }
  };

  int Rows, Cols;
  int X = 0, Y = 0;  // the cursor, 0-based; -1 unknown
  int Attr = 7;      // the DOS attribute of the colours; -1 unknown
  Pen Colours;
  bool PendingWrap = false;
  bool CursorVisible = true;
  bool AlternateScreen = false;
  int Scrolled = 0;  // lines scrolled off the top of the whole main screen

 private:
  enum class State { Ground, Utf8, Escape, EscapeIntermediate, Csi, String, StringEscape };
  // What DECSC keeps and DECRC (and leaving the alternate screen of mode 1049) gives back.
  struct Saved {
    int X = 0, Y = 0, Attr = 7;
    Pen Colours;
    bool PendingWrap = false;
  };

  bool Strict;
  std::vector<Console::Cell> Grid, OtherGrid;  // OtherGrid: the screen not shown
  std::vector<std::string> Faults;
  State Reading = State::Ground;
  char Utf8Bytes[4] = {};
  std::size_t Utf8Have = 0, Utf8Need = 0;
  // The control sequence being read: its numbers, whether a digit began the last one, whether
  // it had the private mark '?' first, and anything the renderer never sends in one.
  std::vector<int> Params;
  bool ParamBegun = false, Private = false, Unusual = false;
  bool OscString = false;    // an OSC string also ends at BEL
  bool AttrKnown = false;    // an SGR was seen
  bool SentText = true;      // something was drawn since the last SGR
  int Top = 0, Bottom = -1;  // scrolling region; Bottom -1 is the last row
  Saved Cursor;

  int RegionBottom() const { return Bottom < 0 ? Rows - 1 : Bottom; }

  void Fault(std::string_view what, std::string_view detail = {});
  // The reading of the bytes (terminal_model_bytes.cpp).
  void Byte(unsigned char b);
  void Control(unsigned char b);
  void Text(unsigned char b);
  void EndUtf8(bool complete);
  void EscapeFinal(unsigned char b);
  void CsiByte(unsigned char b);
  // What they do to the terminal (terminal_model.cpp).
  void Put(uint8_t c);
  void LineFeed();
  void Erase(int from, int to);  // the cells from..to-1 of the screen, in reading order
  void Sgr(const std::vector<int>& p);
  void Csi(char final, const std::vector<int>& p);
  void PrivateMode(bool set, const std::vector<int>& p);
  void SaveCursor();
  void RestoreCursor();
  void SwitchScreen(bool alternate);
  void Reset();
};
