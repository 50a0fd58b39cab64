// A small terminal for the renderer's tests: it applies the bytes the renderer sends (UTF-8
// text, CR, LF without carriage return, BS, BEL, CUP, CUU/CUD/CUF/CUB, EL, ED, DECSTBM, SGR,
// DECTCEM) to a grid of cells, with the pending wrap of the last column, and fails on
// anything else, so a test sees exactly what a real terminal would show.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/glyphs.h"
#include "runtime/cp866.h"

class VtScreen {
 public:
  VtScreen(int rows, int cols) : Rows(rows), Cols(cols), Grid(rows * cols, Console::Cell{}) {}

  int Rows, Cols;
  int X = 0, Y = 0;
  bool PendingWrap = false;
  bool CursorVisible = true;
  int Scrolled = 0;  // lines scrolled off the top of the whole screen
  uint8_t Attr = 7;

  Console::Cell At(int x, int y) const { return Grid[y * Cols + x]; }

  void Feed(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1b) {
        i = Escape(bytes, i);
      } else if (b == '\r') {
        X = 0, PendingWrap = false, ++i;
      } else if (b == '\n') {
        LineFeed(), ++i;
      } else if (b == '\b') {
        if (X > 0) --X;
        PendingWrap = false, ++i;
      } else if (b == 7) {
        ++i;
      } else {
        ASSERT_GE(b, 0x20) << "control byte " << int(b);
        std::size_t at = i;
        const char32_t u = Cp866::DecodeUtf8(bytes, at);
        const auto found = Pictures().find(u);
        ASSERT_NE(found, Pictures().end()) << "not a picture of a CP866 byte";
        Put(found->second);
        i = at;
      }
    }
  }

 private:
  std::vector<Console::Cell> Grid;
  bool AttrKnown = false;
  bool SentText = true;  // something was drawn since the last SGR

  // The code point of each byte's picture back to the byte (the blank stands for 0 and 32).
  static const std::map<char32_t, uint8_t>& Pictures() {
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
  int Top = 0, Bottom = -1;  // scrolling region; Bottom -1 is the last row

  int RegionBottom() const { return Bottom < 0 ? Rows - 1 : Bottom; }

  void Put(uint8_t c) {
    if (PendingWrap) {
      X = 0;
      LineFeed();
    }
    Grid[Y * Cols + X] = Console::Cell{c, Attr};
    SentText = true;
    if (X == Cols - 1)
      PendingWrap = true;
    else
      ++X;
  }

  void LineFeed() {
    PendingWrap = false;
    SentText = true;
    if (Y != RegionBottom()) {
      if (Y < Rows - 1) ++Y;
      return;
    }
    if (Top == 0 && RegionBottom() == Rows - 1) ++Scrolled;
    for (int y = Top; y < RegionBottom(); ++y)
      for (int x = 0; x < Cols; ++x) Grid[y * Cols + x] = Grid[(y + 1) * Cols + x];
    for (int x = 0; x < Cols; ++x) Grid[RegionBottom() * Cols + x] = Console::Cell{' ', 7};
  }

  // The DOS attribute an SGR parameter list gives (the inverse of the renderer's mapping).
  void Sgr(const std::vector<int>& p) {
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
        ADD_FAILURE() << "SGR " << v;
    }
    if (bold) fg |= 8;
    if (reverse) fg = 0, bg = 7;
    const auto attr = static_cast<uint8_t>(fg | bg << 4 | (blink ? 128 : 0));
    EXPECT_TRUE(!AttrKnown || attr != Attr || !SentText) << "a repeated attribute " << int(attr);
    EXPECT_TRUE(SentText) << "two attribute changes with nothing between";
    Attr = attr;
    AttrKnown = true;
    SentText = false;
  }

  std::size_t Escape(std::string_view b, std::size_t i) {
    EXPECT_LT(i + 1, b.size());
    EXPECT_EQ(b[i + 1], '[') << "only CSI sequences";
    std::size_t j = i + 2;
    bool priv = false;
    if (j < b.size() && b[j] == '?') priv = true, ++j;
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
    if (n >= 0 || !p.empty()) p.push_back(n < 0 ? 0 : n);
    EXPECT_LT(j, b.size());
    const char f = b[j];
    const int p1 = p.empty() || p[0] == 0 ? 1 : p[0];
    if (f != 'm') PendingWrap = false;
    if (priv) {
      EXPECT_EQ(p, std::vector<int>{25});
      EXPECT_TRUE(f == 'h' || f == 'l');
      CursorVisible = f == 'h';
      return j + 1;
    }
    switch (f) {
      case 'H':
        Y = std::min(p1, Rows) - 1;
        X = std::min(p.size() > 1 && p[1] > 0 ? p[1] : 1, Cols) - 1;
        break;
      case 'A':
        Y = std::max(Y - p1, 0);
        break;
      case 'B':
        Y = std::min(Y + p1, Rows - 1);
        break;
      case 'C':
        X = std::min(X + p1, Cols - 1);
        break;
      case 'D':
        X = std::max(X - p1, 0);
        break;
      case 'K':
        SentText = true;
        EXPECT_TRUE(p.empty());
        for (int x = X; x < Cols; ++x) Grid[Y * Cols + x] = Console::Cell{' ', Attr};
        break;
      case 'J':
        SentText = true;
        EXPECT_EQ(p, std::vector<int>{2});
        for (auto& c : Grid) c = Console::Cell{' ', Attr};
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
        ADD_FAILURE() << "unexpected sequence ending in " << f;
    }
    return j + 1;
  }
};
