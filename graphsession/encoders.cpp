#include "graphsession/encoders.h"

#include <algorithm>
#include <cstring>
#include <vector>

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
  const bool growing = width >= src.Width;  // one source column for each target column
  std::vector<int> owner(growing ? 0 : static_cast<size_t>(src.Width));
  for (int x = 0; x < width && !growing; ++x)
    for (int sx = columns[x].From; sx < columns[x].To; ++sx) owner[sx] = x;
  for (int y = 0; y < height; ++y, dst += rowBytes) {
    // Growing repeats a source row: the target row is a copy of the one above.
    if (y > 0 && rows[y].From == rows[y - 1].From && rows[y].To == rows[y - 1].To) {
      std::memcpy(dst, dst - rowBytes, rowBytes);
      continue;
    }
    for (int sy = rows[y].From; sy < rows[y].To; ++sy) {
      const uint8_t* line = in + static_cast<size_t>(sy) * src.Width;
      if (growing)
        for (int x = 0; x < width; ++x) dst[x] |= line[columns[x].From];
      else  // the spans share out the source columns: each goes to one target column
        for (int sx = 0; sx < src.Width; ++sx) dst[owner[sx]] |= line[sx];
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

void PixelSize(int areaWidth, int areaHeight, int& width, int& height) {
  height = std::max(3, std::min(areaHeight, areaWidth * 3 / 4));
  width = height * 4 / 3;
}

}  // namespace GraphKit::Encode
