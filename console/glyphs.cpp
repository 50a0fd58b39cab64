#include "console/glyphs.h"

#include "runtime/cp866.h"

namespace Console::Glyphs {

namespace {

char32_t Picture(int c) {
  return Cp866::ScreenPicture(static_cast<unsigned char>(c));
}

// What a single-byte codeset shows for a CP866 character that it lacks: the first of these
// (UTF-8) that the codeset has, so that a help line's arrows read "^-v" and a frame stays a
// frame. Arrows as ^ v < >, the other symbols by their nearest look.
struct StandIn {
  char32_t Of;
  const char* Choices[2];
};
constexpr StandIn StandIns[] = {
    // The pictures of the control codes.
    {0x263A, {"o"}},
    {0x263B, {"O"}},
    {0x2665, {"v"}},
    {0x2666, {"o"}},
    {0x2663, {"%"}},
    {0x2660, {"^"}},
    {0x2022, {"\u2219", "*"}},
    {0x25D8, {"#"}},
    {0x25CB, {"o"}},
    {0x25D9, {"#"}},
    {0x2642, {"o"}},
    {0x2640, {"o"}},
    {0x266A, {"d"}},
    {0x266B, {"d"}},
    {0x263C, {"*"}},
    {0x25BA, {">"}},
    {0x25C4, {"<"}},
    {0x2195, {"|"}},
    {0x203C, {"!"}},
    {0x00B6, {"P"}},
    {0x00A7, {"S"}},
    {0x25AC, {"="}},
    {0x21A8, {"|"}},
    {0x2191, {"^"}},
    {0x2193, {"v"}},
    {0x2192, {">"}},
    {0x2190, {"<"}},
    {0x221F, {"L"}},
    {0x2194, {"-"}},
    {0x25B2, {"^"}},
    {0x25BC, {"v"}},
    {0x2302, {"^"}},
    // Shades and blocks.
    {0x2591, {":"}},
    {0x2592, {"%"}},
    {0x2593, {"#"}},
    {0x2588, {"#"}},
    {0x2584, {"_"}},
    {0x2580, {"\""}},
    {0x258C, {"["}},
    {0x2590, {"]"}},
    {0x25A0, {"#"}},
    // Lines and corners of the frames, single and double.
    {0x2500, {"-"}},
    {0x2502, {"|"}},
    {0x2550, {"="}},
    {0x2551, {"|"}},
    // Signs and letters.
    {0x2219, {"\u00b7", "."}},
    {0x00B7, {"."}},
    {0x221A, {"V"}},
    {0x00B0, {"o"}},
    {0x00A4, {"o"}},
    {0x2116, {"N"}},
    {0x00A0, {" "}},
    {0x0404, {"\u0415", "E"}},
    {0x0454, {"\u0435", "e"}},
    {0x0407, {"\u0406", "I"}},
    {0x0457, {"\u0456", "i"}},
    {0x040E, {"\u0423", "Y"}},
    {0x045E, {"\u0443", "y"}},
};

std::string StandInFor(char32_t u, const std::string& codeset) {
  // The box-drawing corners, crossings and ends of both kinds.
  if (u >= 0x2500 && u <= 0x256C && u != 0x2500 && u != 0x2502 && u != 0x2550 && u != 0x2551)
    return "+";
  for (const StandIn& s : StandIns) {
    if (s.Of != u) continue;
    for (const char* choice : s.Choices) {
      if (choice == nullptr) break;
      const std::string out = Cp866::Convert(choice, "UTF-8", codeset.c_str());
      if (!out.empty() && out != "?") return out;
    }
  }
  return "?";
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
    if (t[c].empty() || (t[c] == "?" && c != '?')) t[c] = StandInFor(Picture(c), codeset);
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

}  // namespace Console::Glyphs
