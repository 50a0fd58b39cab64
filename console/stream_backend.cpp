#include "console/stream_backend.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/glyphs.h"

namespace StreamBackend {

namespace {
std::string Out;
}

void Put(uint8_t c) {
  switch (c) {
    case 7:   // the bell is not heard in a file
    case 13:  // CR LF is one line end
      return;
    case 10:
      Out += '\n';
      break;
    default:
      if (c < 32)
        Out += static_cast<char>(c);
      else
        Out += Glyphs::Locale()[c];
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
