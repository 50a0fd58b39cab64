#include "console/stream_backend.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/glyphs.h"

namespace StreamBackend {

namespace {
std::string Out;
}

void Write(std::string_view cp866) {
  const Glyphs::Table& glyphs = Glyphs::Locale();
  for (const char ch : cp866) {
    const auto c = static_cast<uint8_t>(ch);
    if (c >= 32)
      Out += glyphs[c];
    else if (c != 7 && c != 13)  // the bell is not heard in a file; CR LF is one line end
      Out += ch;
  }
  if (Out.size() > 65536) Flush();
}

void Flush() {
  std::size_t sent = 0;
  while (sent < Out.size()) {
    const ssize_t n = write(STDOUT_FILENO, Out.data() + sent, Out.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  Out.clear();
}

}  // namespace StreamBackend
