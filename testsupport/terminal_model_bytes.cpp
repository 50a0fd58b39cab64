// How the bytes on the wire become characters and sequences of the terminal model: one state
// kept between two feeds, so a character or a sequence may be cut anywhere.
#include <algorithm>
#include <array>

#include "console/glyphs.h"
#include "runtime/cp866.h"
#include "testsupport/terminal_model.h"

namespace {

// The byte whose picture a code point is (the blank stands for 0 and 32), 0 for none: a table
// rather than a search, as every character of the output is looked up.
uint8_t PictureOf(char32_t u) {
  static const std::array<uint8_t, 0x10000> table = [] {
    std::array<uint8_t, 0x10000> t{};
    for (int c = 255; c >= 1; --c) {
      std::size_t at = 0;
      const char32_t p = Cp866::DecodeUtf8(Console::Glyphs::Utf8()[c], at);
      if (p < t.size()) t[p] = static_cast<uint8_t>(c);
    }
    return t;
  }();
  return u < table.size() ? table[u] : 0;
}

// The bytes of the UTF-8 sequence a byte begins, as Cp866::DecodeUtf8 reads them; 0 for a
// byte that begins none.
std::size_t Utf8Length(unsigned char lead) {
  return (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
}

}  // namespace

void TerminalModel::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    // A picture is most of the bytes a graphics program writes: its string is skipped whole.
    if (Reading == State::String) {
      i = OscString ? bytes.find_first_of("\x1b\a", i) : bytes.find('\x1b', i);
      if (i == std::string_view::npos) return;
    }
    Byte(static_cast<unsigned char>(bytes[i++]));
  }
}

void TerminalModel::Byte(unsigned char b) {
  switch (Reading) {
    case State::Ground:
      if (b == 0x1b)
        Reading = State::Escape;
      else if (b < 0x20 || b == 0x7f)
        Control(b);
      else
        Text(b);
      return;
    case State::Utf8:
      if ((b & 0xC0) == 0x80) {
        Utf8Bytes[Utf8Have++] = static_cast<char>(b);
        if (Utf8Have == Utf8Need) EndUtf8(true);
        return;
      }
      EndUtf8(false);
      Byte(b);  // the byte that broke the character off is one of its own
      return;
    case State::Escape:
      EscapeFinal(b);
      return;
    case State::EscapeIntermediate:
      if (b == 0x1b)
        Reading = State::Escape;
      else if (b < 0x20)
        Control(b);
      else if (b >= 0x30)
        Reading = State::Ground;  // its final byte
      return;
    case State::Csi:
      CsiByte(b);
      return;
    case State::String:
      // A picture's data holds no ESC: the one that comes is its terminator's.
      if (b == 0x1b)
        Reading = State::StringEscape;
      else if (b == '\a' && OscString)
        Reading = State::Ground;
      return;
    case State::StringEscape:
      Reading = b == '\\' ? State::Ground : b == 0x1b ? State::StringEscape : State::String;
      return;
  }
}

void TerminalModel::Control(unsigned char b) {
  switch (b) {
    case '\r':
      X = 0, PendingWrap = false;
      return;
    case '\n':
      LineFeed();
      return;
    case '\b':
      if (X > 0) --X;
      PendingWrap = false;
      return;
    case '\a':
      return;
    default:
      if (Strict) {
        Fault("control byte ", std::to_string(b));
      } else if (b == '\v' || b == '\f') {
        LineFeed();
      } else if (b == '\t' && X >= 0) {
        X = std::min((X / 8 + 1) * 8, Cols - 1);
        PendingWrap = false;
      }
  }
}

void TerminalModel::Text(unsigned char b) {
  if (b < 0x80) {
    const uint8_t c = PictureOf(b);
    if (c == 0) Fault("not a picture of a CP866 byte");
    Put(c == 0 ? '?' : c);
    return;
  }
  Utf8Need = Utf8Length(b);
  if (Utf8Need == 0) {
    Fault("not a picture of a CP866 byte");
    Put('?');
    return;
  }
  Utf8Bytes[0] = static_cast<char>(b);
  Utf8Have = 1;
  Reading = State::Utf8;
}

void TerminalModel::EndUtf8(bool complete) {
  Reading = State::Ground;
  if (complete) {
    std::size_t at = 0;
    const uint8_t c = PictureOf(Cp866::DecodeUtf8(std::string_view(Utf8Bytes, Utf8Have), at));
    if (c == 0) Fault("not a picture of a CP866 byte");
    Put(c == 0 ? '?' : c);
    return;
  }
  // A character broken off: its lead and each byte after it stand for one each.
  for (std::size_t k = 0; k < Utf8Have; ++k) {
    Fault("not a picture of a CP866 byte");
    Put('?');
  }
}

void TerminalModel::EscapeFinal(unsigned char b) {
  Reading = State::Ground;
  if (b == '[') {
    Reading = State::Csi;
    Params.clear();
    ParamBegun = Private = Unusual = false;
    return;
  }
  if (Strict) {
    Fault("only CSI sequences");
    Byte(b);
    return;
  }
  switch (b) {
    case 'P':  // DCS: sixel
    case '_':  // APC: kitty graphics
    case ']':  // OSC
    case '^':  // PM
    case 'X':  // SOS
      Reading = State::String;
      OscString = b == ']';
      return;
    case 'c':
      Reset();
      return;
    case '7':
      SaveCursor();
      return;
    case '8':
      RestoreCursor();
      return;
    default:
      if (b == 0x1b)
        Reading = State::Escape;
      else if (b < 0x20)
        Control(b), Reading = State::Escape;
      else if (b < 0x30)
        Reading = State::EscapeIntermediate;  // a character set's designation, say
  }
}

void TerminalModel::CsiByte(unsigned char b) {
  constexpr int Largest = 100000;  // a larger number means no more to any sequence
  // More numbers than any sequence the model applies have: the sequence is none of them, and
  // its last number is written over.
  const auto newNumber = [this] {
    constexpr std::size_t MostParams = 32;
    if (Params.size() < MostParams)
      Params.push_back(0);
    else
      Unusual = true;
  };
  if (b >= '0' && b <= '9') {
    if (!ParamBegun) newNumber();
    ParamBegun = true;
    Params.back() = std::min(Params.back() * 10 + (b - '0'), Largest);
  } else if (b == ';' || b == ':') {
    if (b == ':' && Strict) Unusual = true;
    if (!ParamBegun) newNumber();
    ParamBegun = false;
  } else if (b >= 0x3c && b <= 0x3f) {
    // A private mark: '?' first is the DEC modes'; the others, or one later on, are none of
    // the sequences the model applies.
    if (b == '?' && Params.empty() && !ParamBegun && !Private)
      Private = true;
    else
      Unusual = true;
  } else if (b >= 0x20 && b < 0x30) {
    Unusual = true;  // an intermediate byte
  } else if (b >= 0x40 && b <= 0x7e) {
    Reading = State::Ground;
    if (!ParamBegun && !Params.empty()) newNumber();
    if (Unusual)
      Fault("a sequence the renderer never sends, ending in ",
            std::string(1, static_cast<char>(b)));
    else
      Csi(static_cast<char>(b), Params);
  } else {
    Fault("a sequence broken off");
    Reading = State::Ground;
    Byte(b);
  }
}
