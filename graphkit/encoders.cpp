#include "graphkit/encoders.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "runtime/cp866.h"

namespace GraphKit::Encode {

namespace {

// The source span [From, To) of each target position along one side: one source pixel when
// growing (nearest neighbour), the pixels that fall into it when shrinking.
struct Span {
  int From, To;
};
std::vector<Span> Spans(int source, int target) {
  std::vector<Span> spans(static_cast<size_t>(target));
  for (int i = 0; i < target; ++i) {
    const int from = static_cast<int>(static_cast<long>(i) * source / target);
    spans[i] = {from,
                std::max(from + 1, static_cast<int>(static_cast<long>(i + 1) * source / target))};
  }
  return spans;
}

}  // namespace

Bitmap Resample(const Bitmap& src, int width, int height) {
  Bitmap out(width, height);
  if (width <= 0 || height <= 0 || src.Width <= 0 || src.Height <= 0) return out;
  const std::vector<Span> columns = Spans(src.Width, width), rows = Spans(src.Height, height);
  const uint8_t* in = src.Pixels.data();
  uint8_t* dst = out.Pixels.data();
  const size_t rowBytes = static_cast<size_t>(width);
  for (int y = 0; y < height; ++y, dst += rowBytes) {
    // Growing repeats a source row: the target row is a copy of the one above.
    if (y > 0 && rows[y].From == rows[y - 1].From && rows[y].To == rows[y - 1].To) {
      std::memcpy(dst, dst - rowBytes, rowBytes);
      continue;
    }
    for (int sy = rows[y].From; sy < rows[y].To; ++sy) {
      const uint8_t* line = in + static_cast<size_t>(sy) * src.Width;
      for (int x = 0; x < width; ++x) {
        uint8_t on = 0;
        for (int sx = columns[x].From; sx < columns[x].To; ++sx) on |= line[sx];
        dst[x] |= on;
      }
    }
  }
  return out;
}

namespace {

void AppendRun(std::string& out, char c, int n) {
  if (n >= 4) {
    out += '!';
    out += std::to_string(n);
    out += c;
  } else {
    out.append(static_cast<size_t>(n), c);
  }
}

}  // namespace

std::string Sixel(const Bitmap& b) {
  // DCS P1=0 (pixel ratio from the raster attributes), P2=1 (unlit pixels stay transparent) q;
  // raster attributes 1:1 and the size; colour register 0 defined as white in RGB percent and
  // selected, once: a selection holds across bands.
  std::string out = "\x1bP0;1;0q\"1;1;" + std::to_string(b.Width) + ";" + std::to_string(b.Height) +
                    "#0;2;100;100;100#0";
  const size_t width = static_cast<size_t>(b.Width);
  std::vector<uint8_t> bits(width);
  for (int top = 0; top < b.Height; top += 6) {
    if (top > 0) out += '-';  // next band
    std::fill(bits.begin(), bits.end(), 0);
    for (int k = 0; k < 6 && top + k < b.Height; ++k) {
      const uint8_t* row = b.Pixels.data() + static_cast<size_t>(top + k) * width;
      for (size_t x = 0; x < width; ++x) bits[x] |= static_cast<uint8_t>(row[x] << k);
    }
    // The band's sixels up to the last lit one: no trailing empty run.
    size_t end = width;
    while (end > 0 && bits[end - 1] == 0) --end;
    for (size_t x = 0; x < end;) {
      size_t n = 1;
      while (x + n < end && bits[x + n] == bits[x]) ++n;
      AppendRun(out, static_cast<char>(63 + bits[x]), static_cast<int>(n));
      x += n;
    }
  }
  out += "\x1b\\";
  return out;
}

namespace {

std::string Base64(std::string_view data, size_t from, size_t count) {
  static constexpr char Digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = from; i < from + count; i += 3) {
    const size_t n = std::min<size_t>(3, from + count - i);
    uint32_t v = 0;
    for (size_t k = 0; k < 3; ++k) v = (v << 8) | (k < n ? static_cast<uint8_t>(data[i + k]) : 0);
    for (size_t k = 0; k < 4; ++k) out += k <= n ? Digits[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

}  // namespace

std::string KittyShow(const std::string& png, int id, int columns, int rows) {
  constexpr size_t Chunk = 3072;  // 4096 base64 characters
  std::string out;
  for (size_t at = 0; at < png.size() || at == 0; at += Chunk) {
    const size_t n = std::min(Chunk, png.size() - at);
    const bool more = at + n < png.size();
    out += "\x1b_G";  // APC G
    if (at == 0) {
      out += "a=T,f=100,i=" + std::to_string(id) + ",C=1,";
      if (columns > 0 && rows > 0)
        out += "c=" + std::to_string(columns) + ",r=" + std::to_string(rows) + ",";
    }
    out += "q=2,m=";
    out += more ? '1' : '0';
    out += ';';
    out += Base64(png, at, n);
    out += "\x1b\\";
    if (!more) break;
  }
  return out;
}

std::string KittyDelete(int id) {
  return "\x1b_Ga=d,d=I,i=" + std::to_string(id) + ",q=2\x1b\\";
}

void BrailleSize(int termCols, int termRows, int& cols, int& rows) {
  rows = std::max(1, std::min(termRows, termCols * 3 / 8));
  cols = std::max(1, std::min(termCols, (rows * 8 + 1) / 3));
}

void PixelSize(int areaWidth, int areaHeight, int& width, int& height) {
  height = std::max(3, std::min(areaHeight, areaWidth * 3 / 4));
  width = height * 4 / 3;
}

std::string Braille(const Picture& p, int cols, int rows,
                    const std::array<std::string, 256>* glyphs) {
  // Pixels under text are left out; then each dot ORs its share of the screen.
  Bitmap lines = p.Pixels;
  auto blank = [&](int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) lines.Set(x, y, false);
  };
  for (const TextRun& run : p.Runs)
    for (size_t i = 0; i < run.Text.size(); ++i)
      if (run.Text[i] != ' ')
        blank(run.X + static_cast<int>(i) * run.CellWidth, run.Y, run.CellWidth, run.CellHeight);
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c)
      if (p.Cells[r][c] != 0 && p.Cells[r][c] != ' ') blank(c * 8, r * 8, 8, 8);
  const int across = glyphs ? 1 : 2, down = glyphs ? 2 : 4;  // dots a cell
  const Bitmap dots = Resample(lines, cols * across, rows * down);

  // Characters at their cells, one a cell from where the piece of text starts (moved left
  // when it would run off the picture); the blanks between its words hide the dots there.
  std::vector<uint8_t> chars(static_cast<size_t>(cols) * rows, 0);
  auto place = [&](int px, int py, std::string_view text) {
    const size_t from = text.find_first_not_of(' ');
    if (from == std::string_view::npos) return;
    text = text.substr(from, text.find_last_not_of(' ') - from + 1);
    const int row = py * rows / p.Pixels.Height;
    if (row < 0 || row >= rows) return;
    const int len = static_cast<int>(std::min<size_t>(text.size(), cols));
    const int col0 = std::clamp(px * cols / p.Pixels.Width + static_cast<int>(from), 0, cols - len);
    for (int i = 0; i < len; ++i)
      chars[static_cast<size_t>(row) * cols + col0 + i] = static_cast<uint8_t>(text[i]);
  };
  for (const TextRun& run : p.Runs) place(run.X, run.Y + run.CellHeight / 2, run.Text);
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 80;) {
      if (p.Cells[r][c] == 0) {
        ++c;
        continue;
      }
      std::string piece;
      const int start = c;
      while (c < 80 && p.Cells[r][c] != 0) piece += static_cast<char>(p.Cells[r][c++]);
      place(start * 8, r * 8 + 4, piece);
    }
  }

  static constexpr uint8_t DotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  std::string out;
  for (int row = 0; row < rows; ++row) {
    out += "\x1b[" + std::to_string(row + 1) + ";1H";  // CUP
    std::string line;
    size_t keep = 0;  // the line without trailing blanks
    for (int col = 0; col < cols; ++col) {
      if (row == rows - 1 && col == cols - 1) break;  // never the bottom-right cell
      const uint8_t c = chars[static_cast<size_t>(row) * cols + col];
      if (c != 0) {
        line += glyphs ? (*glyphs)[c]
                       : Cp866::ToUtf8(std::string_view(reinterpret_cast<const char*>(&c), 1));
        keep = line.size();
        continue;
      }
      if (glyphs) {
        static constexpr uint8_t Half[4] = {' ', 223, 220, 219};  // CP866 blank, upper, lower, full
        const int lit = dots.Get(col, row * 2) + 2 * dots.Get(col, row * 2 + 1);
        line += (*glyphs)[Half[lit]];
        if (lit != 0) keep = line.size();
        continue;
      }
      unsigned bits = 0;
      for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 2; ++dx)
          if (dots.Get(col * 2 + dx, row * 4 + dy)) bits |= DotBit[dy][dx];
      if (bits == 0) {
        line += ' ';
        continue;
      }
      const char32_t u = 0x2800 + bits;  // three bytes of UTF-8
      line += static_cast<char>(0xE0 | (u >> 12));
      line += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      line += static_cast<char>(0x80 | (u & 0x3F));
      keep = line.size();
    }
    line.resize(keep);
    out += line;
  }
  return out;
}

}  // namespace GraphKit::Encode
