#include "console/stream_backend.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "console/glyphs.h"

namespace StreamBackend {

namespace {

// What waits to be written: the first Used bytes.
std::vector<char> Out;
std::size_t Used = 0;

// The bytes each CP866 byte is written as: its glyph in the locale's codeset (at most 4 bytes)
// from 32 on, the control codes as they are, but the bell (not heard in a file) and CR (CR LF
// is one line end) as nothing.
struct alignas(8) Encoded {
  char Bytes[4];
  uint8_t Size;
};

const std::array<Encoded, 256>& Encoding() {
  static const std::array<Encoded, 256> table = [] {
    std::array<Encoded, 256> t{};
    const Glyphs::Table& glyphs = Glyphs::Locale();
    for (int c = 0; c < 256; ++c) {
      const std::string bytes = c >= 32 ? glyphs[c] : c == 7 || c == 13 ? "" : std::string(1, c);
      t[c].Size = static_cast<uint8_t>(std::min<std::size_t>(bytes.size(), 4));
      std::copy_n(bytes.begin(), t[c].Size, t[c].Bytes);
    }
    return t;
  }();
  return table;
}

}  // namespace

void Write(std::string_view cp866) {
  const std::array<Encoded, 256>& encoding = Encoding();
  if (Out.size() < Used + 4 * cp866.size())
    Out.resize(std::max(2 * Out.size(), Used + 4 * cp866.size()));
  char* to = Out.data() + Used;
  for (const char ch : cp866) {
    const Encoded& e = encoding[static_cast<uint8_t>(ch)];
    std::memcpy(to, e.Bytes, sizeof e.Bytes);
    to += e.Size;
  }
  Used = static_cast<std::size_t>(to - Out.data());
  if (Used > 65536) Flush();
}

void Flush() {
  std::size_t sent = 0;
  while (sent < Used) {
    const ssize_t n = write(STDOUT_FILENO, Out.data() + sent, Used - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  Used = 0;
}

}  // namespace StreamBackend
