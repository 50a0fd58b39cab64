// The one-line field editor of the text-menu unit and its integer front end.
#include <string>

#include "console/console.h"
#include "runtime/number_format.h"
#include "runtime/number_read.h"
#include "textmenu/read_key_code.h"
#include "textmenu/screen_moves.h"
#include "textmenu/text_menu.h"

namespace TextMenu {

namespace {

using Moves::MoveTo;

void Blanks(int count) {
  if (count > 0) Console::Write(std::string(static_cast<std::size_t>(count), ' '));
}

// The text with the rest of the field blanked: the field never shows what an earlier, longer
// text left there.
void ShowField(std::string_view s, int width, int x, int y) {
  MoveTo(x, y);
  Console::Write(s);
  Blanks(width - static_cast<int>(s.size()));
}

// Characters from the 1-based position from on, at most width of them.
std::string_view From(const std::string& s, int from, int width) {
  if (from > static_cast<int>(s.size())) return {};
  return std::string_view(s).substr(static_cast<std::size_t>(from - 1),
                                    static_cast<std::size_t>(width));
}

// Deletes up to width characters after the first pos.
void Cut(std::string& s, int pos, int width) {
  if (pos < static_cast<int>(s.size()))
    s.erase(static_cast<std::size_t>(pos), static_cast<std::size_t>(width));
}

}  // namespace

CharSet Chars(std::string_view codes) {
  CharSet set;
  for (const char c : codes) set.set(static_cast<uint8_t>(c));
  return set;
}

void EditLine(std::string& s, int width, int x, int y, const CharSet& allowed,
              const CharSet& terminators, uint8_t& lastKey) {
  bool first = true;
  ShowField(s, width, x, y);
  int pos = 0;  // characters before the cursor
  uint8_t key = 0;
  do {
    MoveTo(x + pos, y);
    key = KeyCodes::ReadKeyCode();
    const int length = static_cast<int>(s.size());
    if (terminators[key]) {
    } else if (key >= 32 && key <= 126) {
      if (pos < width && allowed[key]) {
        if (first) {
          Blanks(width);
          Cut(s, pos, width);
          MoveTo(x + pos, y);
        }
        while (static_cast<int>(s.size()) >= width) s.pop_back();
        ++pos;
        s.insert(static_cast<std::size_t>(pos - 1), 1, static_cast<char>(key));
        Console::Write(From(s, pos, width));
      } else {
        Beep();
      }
    } else if (key == KeyCodes::Home || key == KeyCodes::CtrlA) {
      pos = 0;
    } else if (key == KeyCodes::Right || key == KeyCodes::CtrlD) {
      if (pos < length)
        ++pos;
      else
        Beep();
    } else if (key == KeyCodes::End || key == KeyCodes::CtrlF) {
      pos = length;
    } else if (key == KeyCodes::Del || key == KeyCodes::CtrlG) {
      if (pos < length) {
        s.erase(static_cast<std::size_t>(pos), 1);
        Console::Write(From(s, pos + 1, width));
        Blanks(1);
      }
    } else if (key == KeyCodes::Backspace) {
      if (pos > 0) {
        s.erase(static_cast<std::size_t>(pos - 1), 1);
        MoveTo(x + pos - 1, y);
        Console::Write(From(s, pos, width));
        Blanks(1);
        --pos;
      } else {
        Beep();
      }
    } else if (key == KeyCodes::Left || key == KeyCodes::CtrlS) {
      if (pos > 0)
        --pos;
      else
        Beep();
    } else if (key == KeyCodes::CtrlY) {
      Blanks(width);
      Cut(s, pos, width);
    }
    first = false;
  } while (!terminators[key]);
  MoveTo(x + static_cast<int>(s.size()), y);
  Blanks(width - static_cast<int>(s.size()));
  lastKey = key;
}

void EditInteger(int width, int16_t& value) {
  std::string s = FormatInt(value);
  const int x = Moves::ScreenX(), y = Moves::ScreenY();
  uint8_t key = 0;
  EditLine(s, width, x, y, Chars("+-0123456789"), Chars(std::string_view("\r", 1)), key);
  int16_t v = 0;
  if (!s.empty() && StrToInt16(s, v) == 0) value = v;
  // What was typed ("020", "+60", a lone sign, nothing) is shown as the value it gave.
  if (const std::string shown = FormatInt(value); shown != s) ShowField(shown, width, x, y);
}

int StrToInt16(std::string_view s, int16_t& value) {
  int32_t v = 0;
  const int code = NumberRead::Val(s, v);
  if (code != 0) return code;
  if (v < -32768 || v > 32767) return -1;
  value = static_cast<int16_t>(v);
  return 0;
}

}  // namespace TextMenu
