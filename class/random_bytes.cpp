#include "class/random_bytes.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Class {

void RandomBytes(void* buffer, std::size_t size) {
  auto* out = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    const ssize_t n = getrandom(out, size, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::perror("problab: getrandom");
      std::abort();
    }
    out += n;
    size -= static_cast<std::size_t>(n);
  }
}

std::uint64_t RandomBelow(std::uint64_t bound) {
  // Draws above the last whole multiple of bound are drawn again, so no remainder is likelier.
  const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t limit = max - (max % bound + 1) % bound;
  for (;;) {
    std::uint64_t draw = 0;
    RandomBytes(&draw, sizeof draw);
    if (draw <= limit) return draw % bound;
  }
}

}  // namespace Class
