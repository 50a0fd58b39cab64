// Reading a text picture back for the tests: its cells as written, and the glyphs of a
// single-byte codeset that show its half blocks as plain characters.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace GraphKit::TextCellsRead {

using CellGrid = std::vector<std::vector<std::string>>;

// The cells of a picture: each line starts with its cursor move; a character is one cell.
inline CellGrid Read(const std::string& out, int cols, int rows) {
  CellGrid cells(rows, std::vector<std::string>(cols, " "));
  for (int r = 0; r < rows; ++r) {
    const std::string cup = "\x1b[" + std::to_string(r + 1) + ";1H";
    size_t at = out.find(cup);
    EXPECT_NE(at, std::string::npos) << r;
    if (at == std::string::npos) continue;
    at += cup.size();
    for (int c = 0; c < cols && at < out.size() && out[at] != '\x1b'; ++c) {
      const auto lead = static_cast<unsigned char>(out[at]);
      const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      cells[r][c] = out.substr(at, n);
      at += n;
    }
  }
  return cells;
}

// The half blocks and the text of a single-byte codeset, one byte a cell: printable ASCII as
// itself, the upper half, lower half and full block as "~", "_", "=".
inline const std::array<std::string, 256>& HalfBlockGlyphs() {
  static const std::array<std::string, 256> glyphs = [] {
    std::array<std::string, 256> g;
    for (int b = 0; b < 256; ++b) g[b] = b >= 32 && b < 127 ? std::string(1, char(b)) : "?";
    g[223] = "~";
    g[220] = "_";
    g[219] = "=";
    return g;
  }();
  return glyphs;
}

}  // namespace GraphKit::TextCellsRead
