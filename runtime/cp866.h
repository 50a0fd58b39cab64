// CP866 text: the code page of every string inside the programs.
// "ЛАБОРАТОРНАЯ"_cp866 turns a UTF-8 literal into CP866 bytes at compile time and fails to
// compile when the literal holds a character that CP866 lacks. The run-time conversions go
// between CP866 and UTF-8 (screen logs, pictures) or the locale's codeset (terminal, file names).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Cp866 {

// Unicode code point of every CP866 byte. 0x00..0x7F are ASCII, control codes included.
inline constexpr std::array<char32_t, 128> HighHalf = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A,
    0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425,
    0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // А..Я
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A,
    0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // а..п
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551,
    0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
    0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568,
    0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588,
    0x2584, 0x258C, 0x2590, 0x2580,  // shades, box drawing, blocks
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A,
    0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // р..я
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7,
    0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

constexpr char32_t ToUnicode(unsigned char c) {
  return c < 0x80 ? c : HighHalf[c - 0x80];
}

// The pictures the DOS screen gave codes 0..31 (a cell can hold any byte), and 127.
inline constexpr std::array<char32_t, 32> ControlPictures = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
inline constexpr char32_t DeletePicture = 0x2302;

// What a cell holding c shows on the screen: a control code as its picture, 0 as a blank.
constexpr char32_t ScreenPicture(unsigned char c) {
  if (c < 32) return ControlPictures[c];
  if (c == 127) return DeletePicture;
  return ToUnicode(c);
}

// The CP866 byte of a code point, or -1 when CP866 has none.
constexpr int FromUnicode(char32_t u) {
  if (u < 0x80) return static_cast<int>(u);
  for (std::size_t i = 0; i < HighHalf.size(); ++i)
    if (HighHalf[i] == u) return static_cast<int>(0x80 + i);
  return -1;
}

// Decodes one UTF-8 sequence at s[i]; returns the code point and advances i. Malformed or
// truncated input gives U+FFFD and advances by one byte, so decoding always makes progress.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t u = len == 1 ? b0 : (b0 & (0x7F >> len));
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    u = (u << 6) | (b & 0x3F);
  }
  i += len;
  return u;
}

// The number of characters of a UTF-8 text, as DecodeUtf8 counts them.
constexpr std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) DecodeUtf8(s, i);
  return n;
}

// The CP866 bytes of a literal, keyed by its UTF-8 bytes. The literal operator takes them as
// a pack of chars (the GNU form that g++ and clang share) rather than as a class-type template
// argument: clang 14 crashes on the latter whenever a std::string is initialised from it.
template <char... Utf8>
struct LiteralStorage {
  static constexpr char Text[] = {Utf8..., '\0'};
  static constexpr std::string_view View{Text, sizeof...(Utf8)};
  static constexpr auto Bytes = [] {
    std::array<char, Utf8Length(View) + 1> out{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < View.size();) {
      const int c = FromUnicode(DecodeUtf8(View, i));
      if (c < 0) throw "a character of this literal does not exist in CP866";
      out[n++] = static_cast<char>(c);
    }
    return out;
  }();
};

// Run-time conversions.
// Appends the UTF-8 form of a code point of the Basic Multilingual Plane (all CP866 has).
void AppendUtf8(std::string& out, char32_t u);
std::string ToUtf8(std::string_view cp866);
// As the screen shows the characters: control codes as their pictures (ScreenPicture).
std::string ScreenToUtf8(std::string_view cp866);
// Undecodable input and characters that CP866 lacks become '?'.
std::string FromUtf8(std::string_view utf8);

// Conversion to and from the codeset of the user's locale (nl_langinfo(CODESET) after
// setlocale(LC_CTYPE, "")); a C or POSIX locale is taken as UTF-8. When the locale's name
// settles the codeset (CodesetOfName), the locale is not loaded.
std::string LocaleCodeset();
// The codeset that the name of a locale (as LC_ALL, LC_CTYPE or LANG give it) settles whether
// or not such a locale is installed: UTF-8 for no name, C, POSIX, or a name whose codeset part
// is UTF-8 (a missing locale falls back to C, a locale of another codeset under that name is
// refused); "" when only the locale's own data can tell.
std::string CodesetOfName(std::string_view name);
// Sets the C library's character category from the user's locale: its translated messages come
// in that codeset, else transliterated to ASCII.
void AdoptLocaleCharacters();
bool LocaleIsUtf8();
std::string ToLocale(std::string_view cp866);
std::string FromLocale(std::string_view text);
// A converter between CP866 and any codeset iconv knows; '?' stands for what the target lacks.
std::string Convert(std::string_view text, const char* from, const char* to);

}  // namespace Cp866

// The literal operator template over the characters is a GNU extension, kept on purpose: it is
// what lets the conversion run, and be checked, at compile time.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
template <typename Char, Char... Utf8>
consteval std::string_view operator""_cp866() {
  static_assert(sizeof(Char) == 1, "_cp866 takes a plain (UTF-8) string literal");
  using Storage = Cp866::LiteralStorage<static_cast<char>(Utf8)...>;
  return {Storage::Bytes.data(), Storage::Bytes.size() - 1};
}
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
