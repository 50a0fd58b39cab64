/*
 * Shrinks a failing stream in two passes: whole chunks are dropped first, then long chunks are
 * halved. Each trial costs one unit of budget, and only a trial that still fails replaces best, so
 * running out of budget merely leaves a larger result.
 */
#include "fuzz/minimise.h"

#include <algorithm>

namespace Fuzz {

Stream Minimise(const Stream& failing, const std::function<bool(const Stream&)>& fails,
                int budget) {
  Stream best = failing;
  std::size_t parts = 2;
  while (best.Chunks.size() >= 2 && budget > 0) {
    const std::size_t n = best.Chunks.size();
    parts = std::min(parts, n);
    bool reduced = false;
    for (std::size_t p = 0; p < parts && budget > 0; ++p) {
      // Without part p of `parts` equal parts.
      const std::size_t from = n * p / parts, to = n * (p + 1) / parts;
      Stream trial = best;
      trial.Chunks.erase(trial.Chunks.begin() + static_cast<long>(from),
                         trial.Chunks.begin() + static_cast<long>(to));
      --budget;
      if (fails(trial)) {
        best = trial;
        parts = std::max<std::size_t>(parts - 1, 2);
        reduced = true;
        break;
      }
    }
    if (!reduced) {
      // With as many parts as chunks, each was already tried alone, so a finer split is
      // impossible.
      if (parts >= n) break;
      parts = std::min(n, parts * 2);
    }
  }
  // Then each long chunk (a pasted line) cut in half while that still fails; its Enter stays.
  for (std::size_t i = 0; i < best.Chunks.size() && budget > 0; ++i) {
    for (;;) {
      const std::string& chunk = best.Chunks[i];
      // For a chunk of line ends only, npos + 1 wraps to 0 and the loop stops.
      const std::size_t body = chunk.find_last_not_of("\r\n") + 1;
      if (body < 16 || budget <= 0) break;
      Stream trial = best;
      trial.Chunks[i] = chunk.substr(0, body / 2) + chunk.substr(body);
      --budget;
      if (!fails(trial)) break;
      best = trial;
    }
  }
  return best;
}

}  // namespace Fuzz
