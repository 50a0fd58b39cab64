/*
 * Turns the client's resize text into a bounded TerminalSize, and builds the server's JSON frames
 * by joining strings. Text values passed to the frame builders go through JsonString, which adds
 * the quotes itself.
 */
#include "serve/protocol.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace Serve {

namespace {

constexpr long MinColumns = 80, MinRows = 25, MaxColumns = 500, MaxRows = 200, MaxPixels = 16384;

// Takes leading spaces and one number off the front of text, so repeated calls walk along it. No
// digits, or a value too big for long, gives nothing.
std::optional<long> Field(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

unsigned short Clamp(long v, long low, long high) {
  return static_cast<unsigned short>(std::clamp(v, low, high));
}

}  // namespace

std::optional<TerminalSize> ParseResize(std::string_view text) {
  constexpr std::string_view Head = "resize ";
  if (!text.starts_with(Head)) return std::nullopt;
  text.remove_prefix(Head.size());
  long v[4];
  for (long& x : v) {
    const auto f = Field(text);
    if (!f) return std::nullopt;
    x = *f;
  }
  // Even one trailing space refuses the whole text.
  if (!text.empty()) return std::nullopt;
  // "resize 20 300 0 0" gives 80 x 200 with both pixel sizes 0. The upper bounds also keep the
  // cast in Clamp within unsigned short.
  return TerminalSize{Clamp(v[0], MinColumns, MaxColumns), Clamp(v[1], MinRows, MaxRows),
                      Clamp(v[2], 0, MaxPixels), Clamp(v[3], 0, MaxPixels)};
}

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as below 0x20.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string SessionFrame(const std::string& id, std::string_view work) {
  return "{\"type\":\"session\",\"id\":" + JsonString(id) + ",\"work\":" + JsonString(work) + "}";
}

std::string RefusedFrame(std::string_view reason) {
  return "{\"type\":\"refused\",\"reason\":" + JsonString(reason) + "}";
}

std::string EndedFrame(int exitCode, std::string_view end, const std::string& id,
                       const std::vector<std::string>& files) {
  std::string list;
  // JsonString returns at least two quotes, so list is empty only before the first file.
  for (const std::string& f : files) list += (list.empty() ? "" : ",") + JsonString(f);
  return "{\"type\":\"ended\",\"code\":" + std::to_string(exitCode) +
         ",\"end\":" + JsonString(end) + ",\"id\":" + JsonString(id) + ",\"files\":[" + list + "]}";
}

}  // namespace Serve
