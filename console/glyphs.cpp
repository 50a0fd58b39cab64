#include "console/glyphs.h"

#include "runtime/cp866.h"

namespace Glyphs {

namespace {

// The pictures of codes 0..31 on the DOS screen, and of 127.
constexpr std::array<char32_t, 32> ControlPictures = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr char32_t DeletePicture = 0x2302;

char32_t Picture(int c) {
  if (c < 32) return ControlPictures[c];
  if (c == 127) return DeletePicture;
  return Cp866::ToUnicode(static_cast<unsigned char>(c));
}

}  // namespace

bool IsUtf8(const std::string& codeset) {
  return codeset == "UTF-8" || codeset == "utf8" || codeset == "UTF8" || codeset == "utf-8";
}

Table ForCodeset(const std::string& codeset) {
  Table t;
  const bool utf8 = IsUtf8(codeset);
  for (int c = 0; c < 256; ++c) {
    std::string u;
    Cp866::AppendUtf8(u, Picture(c));
    if (utf8 || u.size() == 1) {
      t[c] = u;
    } else if (c >= 0x80) {
      t[c] = Cp866::Convert(std::string(1, static_cast<char>(c)), "CP866", codeset.c_str());
    } else {
      t[c] = Cp866::Convert(u, "UTF-8", codeset.c_str());
    }
    if (t[c].empty()) t[c].assign(1, '?');
  }
  return t;
}

const Table& Utf8() {
  static const Table t = ForCodeset("UTF-8");
  return t;
}

const Table& Locale() {
  static const Table t = ForCodeset(Cp866::LocaleCodeset());
  return t;
}

std::array<uint8_t, 128> InputTable(const std::string& codeset) {
  std::array<uint8_t, 128> t{};
  for (int b = 0x80; b < 0x100; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string cp = Cp866::Convert(one, codeset.c_str(), "CP866");
    t[b - 0x80] = cp.size() == 1 ? static_cast<uint8_t>(cp[0]) : '?';
  }
  return t;
}

}  // namespace Glyphs
