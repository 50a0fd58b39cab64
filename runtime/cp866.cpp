#include "runtime/cp866.h"

#include <iconv.h>
#include <langinfo.h>
#include <strings.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace Cp866 {

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

std::string ToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (unsigned char c : cp866) AppendUtf8(out, ToUnicode(c));
  return out;
}

std::string ScreenToUtf8(std::string_view cp866) {
  std::string out;
  out.reserve(cp866.size() * 2);
  for (unsigned char c : cp866) AppendUtf8(out, ScreenPicture(c));
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const int c = FromUnicode(DecodeUtf8(utf8, i));
    out += c < 0 ? '?' : static_cast<char>(c);
  }
  return out;
}

namespace {

// The name setlocale(LC_CTYPE, "") takes: the first of these that is set and not empty.
std::string_view CharactersLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

std::string CodesetOfName(std::string_view name) {
  if (name.empty() || name == "C" || name == "POSIX") return "UTF-8";
  // A name with a slash is a folder of locale files, which the C library reads by rules of
  // its own.
  if (name.find('/') != std::string_view::npos) return "";
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return "";
  const std::string_view asked = name.substr(dot + 1, name.find('@', dot) - dot - 1);
  // The C library compares codesets by their letters and digits, in either case.
  std::string normal;
  for (char c : asked) {
    if (c >= 'A' && c <= 'Z')
      normal += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      normal += c;
  }
  return normal == "utf8" ? "UTF-8" : "";
}

void AdoptLocaleCharacters() {
  [[maybe_unused]] static const bool adopted = std::setlocale(LC_CTYPE, "") != nullptr;
}

std::string LocaleCodeset() {
  static const std::string codeset = [] {
    // Only the codeset is wanted, and it is all of the user's locale the suite takes: numbers
    // stay in the C form, so that no printf or strtod anywhere writes or expects a decimal comma,
    // and the data of the other categories is never read. A name that settles the codeset
    // spares loading the character tables, the converters' index and the C library's locale
    // code, up to half a MiB of what a short run keeps resident; the C library classifies
    // single bytes alike in C and in a UTF-8 locale, so nothing else changes.
    std::string cs = CodesetOfName(CharactersLocaleName());
    if (!cs.empty()) return cs;
    AdoptLocaleCharacters();
    cs = nl_langinfo(CODESET);
    if (cs.empty() || cs == "ANSI_X3.4-1968" || cs == "ASCII" || cs == "POSIX") cs = "UTF-8";
    return cs;
  }();
  return codeset;
}

static bool IsUtf8(const std::string& cs) {
  return cs == "UTF-8" || cs == "utf8";
}

std::string Convert(std::string_view text, const char* from, const char* to) {
  const bool fromUtf8 = strcasecmp(from, "UTF-8") == 0 || strcasecmp(from, "UTF8") == 0;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string out;
  std::string in(text);
  char* src = in.data();
  size_t left = in.size();
  char buf[512];
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    const size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, dst - buf);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      // A character the target lacks, or a broken sequence: one '?' for the whole character.
      std::size_t skip = 1;
      if (fromUtf8) {
        const std::string_view rest(src, left);
        std::size_t i = 0;
        DecodeUtf8(rest, i);
        skip = i;
      }
      out += '?';
      src += skip;
      left -= skip;
    }
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  iconv_close(cd);
  return out;
}

bool LocaleIsUtf8() {
  return IsUtf8(LocaleCodeset());
}

std::string ToLocale(std::string_view cp866) {
  const std::string cs = LocaleCodeset();
  if (IsUtf8(cs)) return ToUtf8(cp866);
  if (cs == "CP866" || cs == "IBM866") return std::string(cp866);
  return Convert(cp866, "CP866", cs.c_str());
}

std::string FromLocale(std::string_view text) {
  const std::string cs = LocaleCodeset();
  if (IsUtf8(cs)) return FromUtf8(text);
  if (cs == "CP866" || cs == "IBM866") return std::string(text);
  return Convert(text, cs.c_str(), "CP866");
}

}  // namespace Cp866
