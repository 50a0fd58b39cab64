#include "console/stream_backend.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "console/glyphs.h"

namespace Console::StreamBackend {

namespace {

// What waits to be written: the first Used bytes.
std::vector<char> Out;
std::size_t Used = 0;

// The bytes each CP866 byte is written as: its glyph in the locale's codeset from 32 on, the
// control codes as they are, but the bell (not heard in a file) and CR (CR LF is one line end)
// as nothing. Up to 4 bytes (every codeset a locale uses) are kept in the entry itself.
struct alignas(8) Encoded {
  char Bytes[4];
  uint8_t Size;
};

struct Encoding {
  std::array<Encoded, 256> Entries{};
  std::array<std::string, 256> Text;
  std::size_t Longest = 0;
};

const Encoding& TheEncoding() {
  static const Encoding table = [] {
    Encoding t;
    const Glyphs::Table& glyphs = Glyphs::Locale();
    for (int c = 0; c < 256; ++c) {
      t.Text[c] = c >= 32             ? glyphs[c]
                  : c == 7 || c == 13 ? ""
                                      : std::string(1, static_cast<char>(c));
      t.Entries[c].Size = static_cast<uint8_t>(std::min<std::size_t>(t.Text[c].size(), 255));
      std::copy_n(t.Text[c].begin(), std::min<std::size_t>(t.Text[c].size(), 4),
                  t.Entries[c].Bytes);
      t.Longest = std::max<std::size_t>({t.Longest, t.Entries[c].Size, 4});
    }
    return t;
  }();
  return table;
}

}  // namespace

void Write(std::string_view cp866) {
  const Encoding& encoding = TheEncoding();
  const std::size_t room = Used + encoding.Longest * cp866.size();
  if (Out.size() < room) Out.resize(std::max(2 * Out.size(), room));
  char* to = Out.data() + Used;
  for (const char ch : cp866) {
    const auto c = static_cast<uint8_t>(ch);
    const Encoded& e = encoding.Entries[c];
    if (e.Size <= 4)
      std::memcpy(to, e.Bytes, sizeof e.Bytes);
    else
      std::memcpy(to, encoding.Text[c].data(), e.Size);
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

}  // namespace Console::StreamBackend
