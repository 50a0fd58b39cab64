/*
 * Copies text byte by byte, writing control characters as escapes of the form \x1b.
 */
#include "record/visible_text.h"

#include <cstdio>

namespace Record {

namespace {

std::string Escaped(unsigned code) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02x", code);
  return buffer;
}

}  // namespace

std::string Visible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) {
      out += Escaped(c);
    } else if (c == 0xc2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // Both bytes are consumed here: C2 9B becomes \x9b, since for U+0080 to U+009F the second
      // byte equals the code point.
      out += Escaped(static_cast<unsigned char>(text[++i]));
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace Record
