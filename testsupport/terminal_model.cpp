#include "testsupport/terminal_model.h"

#include <algorithm>
#include <map>

#include "console/glyphs.h"
#include "runtime/cp866.h"

namespace {

// The code point of each byte's picture back to the byte (the blank stands for 0 and 32).
const std::map<char32_t, uint8_t>& Pictures() {
  static const std::map<char32_t, uint8_t> map = [] {
    std::map<char32_t, uint8_t> m;
    for (int c = 255; c >= 1; --c) {
      std::size_t at = 0;
      m[Cp866::DecodeUtf8(Console::Glyphs::Utf8()[c], at)] = static_cast<uint8_t>(c);
    }
    return m;
  }();
  return map;
}

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

TerminalModel::TerminalModel(int rows, int cols, Start start)
    : Rows(rows), Cols(cols), Grid(static_cast<std::size_t>(rows * cols), Console::Cell{}) {
  if (start == Start::Unknown) X = Y = Attr = -1;
}

std::vector<std::string> TerminalModel::TakeFaults() {
  std::vector<std::string> out;
  out.swap(Faults);
  return out;
}

void TerminalModel::Feed(std::string_view fed) {
  const std::string joined = Pending + std::string(fed);
  Pending.clear();
  const std::string_view bytes = joined;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0x1b) {
      const std::size_t n = Escape(bytes.substr(i));
      if (n == 0) {
        Pending = bytes.substr(i);
        return;
      }
      i += n;
    } else if (b == '\r') {
      X = 0, PendingWrap = false, ++i;
    } else if (b == '\n') {
      LineFeed(), ++i;
    } else if (b == '\b') {
      if (X > 0) --X;
      PendingWrap = false, ++i;
    } else if (b == 7) {
      ++i;
    } else if (b < 0x20) {
      Fault("control byte " + std::to_string(b)), ++i;
    } else {
      if (i + Utf8Length(b) > bytes.size()) {
        Pending = bytes.substr(i);
        return;
      }
      std::size_t at = i;
      const char32_t u = Cp866::DecodeUtf8(bytes, at);
      const auto found = Pictures().find(u);
      if (found == Pictures().end()) Fault("not a picture of a CP866 byte");
      Put(found == Pictures().end() ? '?' : found->second);
      i = std::max(at, i + 1);
    }
  }
}

void TerminalModel::Put(uint8_t c) {
  SentText = true;
  if (PendingWrap) {
    X = 0;
    LineFeed();
  }
  if (X < 0) return;  // somewhere unknown: the cursor stays unknown
  if (Y >= 0)
    Grid[static_cast<std::size_t>(Y * Cols + X)] =
        Console::Cell{c, static_cast<uint8_t>(Attr < 0 ? 7 : Attr)};
  if (X == Cols - 1)
    PendingWrap = true;
  else
    ++X;
}

void TerminalModel::LineFeed() {
  PendingWrap = false;
  SentText = true;
  if (Y < 0) return;
  if (Y != RegionBottom()) {
    if (Y < Rows - 1) ++Y;
    return;
  }
  if (Top == 0 && RegionBottom() == Rows - 1) ++Scrolled;
  for (int y = Top; y < RegionBottom(); ++y)
    for (int x = 0; x < Cols; ++x)
      Grid[static_cast<std::size_t>(y * Cols + x)] =
          Grid[static_cast<std::size_t>((y + 1) * Cols + x)];
  for (int x = 0; x < Cols; ++x)
    Grid[static_cast<std::size_t>(RegionBottom() * Cols + x)] = Console::Cell{' ', 7};
}

// The DOS attribute an SGR parameter list gives (the inverse of the renderer's mapping).
void TerminalModel::Sgr(const std::vector<int>& p) {
  static const int Dos[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  int fg = 7, bg = 0;
  bool bold = false, reverse = false, blink = false;
  for (int v : p) {
    if (v == 0)
      fg = 7, bg = 0, bold = reverse = blink = false;
    else if (v == 1)
      bold = true;
    else if (v == 5)
      blink = true;
    else if (v == 7)
      reverse = true;
    else if (v >= 30 && v <= 37)
      fg = Dos[v - 30];
    else if (v >= 90 && v <= 97)
      fg = Dos[v - 90] + 8;
    else if (v >= 40 && v <= 47)
      bg = Dos[v - 40];
    else
      Fault("SGR " + std::to_string(v));
  }
  if (bold) fg |= 8;
  if (reverse) fg = 0, bg = 7;
  const int attr = fg | bg << 4 | (blink ? 128 : 0);
  if (AttrKnown && attr == Attr && SentText) Fault("a repeated attribute " + std::to_string(attr));
  if (!SentText) Fault("two attribute changes with nothing between");
  Attr = attr;
  AttrKnown = true;
  SentText = false;
}

std::size_t TerminalModel::Escape(std::string_view b) {
  if (b.size() < 2) return 0;
  if (b[1] != '[') {
    Fault("only CSI sequences");
    return 1;
  }
  std::size_t j = 2;
  const bool priv = j < b.size() && b[j] == '?';
  if (priv) ++j;
  std::vector<int> p;
  int n = -1;
  for (; j < b.size() && ((b[j] >= '0' && b[j] <= '9') || b[j] == ';'); ++j) {
    if (b[j] == ';') {
      p.push_back(n < 0 ? 0 : n);
      n = -1;
    } else {
      n = (n < 0 ? 0 : n) * 10 + (b[j] - '0');
    }
  }
  if (j >= b.size()) return 0;
  if (n >= 0 || !p.empty()) p.push_back(n < 0 ? 0 : n);
  Csi(b[j], priv, p);
  return j + 1;
}

void TerminalModel::Csi(char f, bool priv, const std::vector<int>& p) {
  const int p1 = p.empty() || p[0] == 0 ? 1 : p[0];
  if (f != 'm') PendingWrap = false;
  if (priv) {
    if (p != std::vector<int>{25} || (f != 'h' && f != 'l'))
      Fault("a private mode but the cursor's shown or hidden");
    else
      CursorVisible = f == 'h';
    return;
  }
  switch (f) {
    case 'H':
      Y = std::min(p1, Rows) - 1;
      X = std::min(p.size() > 1 && p[1] > 0 ? p[1] : 1, Cols) - 1;
      break;
    case 'A':
      if (Y >= 0) Y = std::max(Y - p1, 0);
      break;
    case 'B':
      if (Y >= 0) Y = std::min(Y + p1, Rows - 1);
      break;
    case 'C':
      if (X >= 0) X = std::min(X + p1, Cols - 1);
      break;
    case 'D':
      if (X >= 0) X = std::max(X - p1, 0);
      break;
    case 'K':
      SentText = true;
      if (!p.empty()) Fault("EL with parameters");
      if (X >= 0 && Y >= 0)
        for (int x = X; x < Cols; ++x)
          Grid[static_cast<std::size_t>(Y * Cols + x)] =
              Console::Cell{' ', static_cast<uint8_t>(Attr < 0 ? 7 : Attr)};
      break;
    case 'J':
      SentText = true;
      if (p != std::vector<int>{2}) Fault("ED but of the whole screen");
      for (auto& c : Grid) c = Console::Cell{' ', static_cast<uint8_t>(Attr < 0 ? 7 : Attr)};
      break;
    case 'r':
      Top = p.empty() ? 0 : p[0] - 1;
      Bottom = p.size() > 1 ? p[1] - 1 : -1;
      X = Y = 0;
      break;
    case 'm':
      Sgr(p.empty() ? std::vector<int>{0} : p);
      break;
    default:
      Fault(std::string("unexpected sequence ending in ") + f);
  }
}
