// Text-mode dialogue of work 5 (work 6 shares the key reader): a framed pop-up menu with a
// moving bar, hot keys and a help line on row 25; strings with a coloured head or one coloured
// character; a one-line field editor with an integer front end; a short beep. Positions are
// screen positions (column, row), 1-based; moves outside the screen are ignored.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/pascal_array.h"

namespace TextMenu {

// One bit per character code: the allowed and the terminating keys of the field editor.
using CharSet = std::bitset<256>;
CharSet Chars(std::string_view codes);

inline constexpr int MaxItems = 7;
using ItemTable = Array<int, 1, MaxItems>;

// The settings of one PopupMenu call.
struct MenuLayout {
  int FrameX = 1, FrameY = 1;  // the menu window's upper-left cell
  int ItemDX = 0, ItemDY = 0;  // item origin, from the window's corner
  int Width = 1, Height = 1;
  int BarWidth = 1;
  int Selected = 1;  // item highlighted first, 1-based
  uint8_t TitleAttr = 15, FrameAttr = 7, BarAttr = 112, TextAttr = 7, HotAttr = 15, HelpHotAttr = 7;
  std::string Items;  // item texts joined by "!"
  std::string Title;
  int FrameStyle = 0;  // 0..3
  ItemTable ItemX{}, ItemY{}, HotPos{};
  std::string HotKeys;  // one key per item; its length is the number of items
  std::string HelpText;
  bool SaveUnder = false, WithFrame = true, WithHelp = true, ClearWindow = false;
};

// The bell and a pause of 100 ms, the pause left out while a key is already waiting.
void Beep();
// The first count characters of s in attr at (x, y), the rest in the current attribute.
void WriteColored(std::string_view s, int count, uint8_t attr, int x, int y);
// s at (x, y) with its character pos (1-based; 0 = none) in attr.
void WriteHighlighted(std::string_view s, int pos, uint8_t attr, int x, int y);
// A frame around the w x h area whose upper-left cell is (x, y), with the title centred in its
// top line. Resets the window to the whole screen.
void DrawFrame(int x, int y, int w, int h, std::string_view title, uint8_t frameAttr,
               uint8_t titleAttr, int style);
// on: saves width cells from (x, y) and repaints them in attr; off: puts the saved cells back.
void HighlightBar(bool on, int x, int y, int width, uint8_t attr);
// Row 25 cleared, then text from column 2.
void ShowHelpLine(std::string_view text, uint8_t attr);
// The menu: the chosen item (Enter or a hot key), 0 for Esc.
int PopupMenu(const MenuLayout& layout);

// Edits s in a field of width columns at (x, y): allowed characters are typed in (the first
// one replaces the old text), arrows, Home, End, Del, Backspace and their control keys move
// and delete, until a terminator, which lastKey returns.
void EditLine(std::string& s, int width, int x, int y, const CharSet& allowed,
              const CharSet& terminators, uint8_t& lastKey);
// Edits value as decimal text in a field at the cursor, ended by Enter; a text that does not
// convert (empty, a lone sign, out of range) leaves value unchanged.
void EditInteger(int width, int16_t& value);
// 0 and value set; the conversion's error position (value unchanged); or -1 outside 16 bits.
int StrToInt16(std::string_view s, int16_t& value);

}  // namespace TextMenu
