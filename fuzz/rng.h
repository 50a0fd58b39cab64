// A small seeded generator whose sequence is the same on every platform and library (the
// standard distributions are not), so that a seed names the same stream everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Fuzz {

class Rng {
 public:
  explicit Rng(uint64_t seed) : State(seed) {}

  uint64_t Next() {
    uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }
  int Between(int lo, int hi) {
    return lo + static_cast<int>(Below(static_cast<std::size_t>(hi - lo + 1)));
  }
  bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(items.size())];
  }

 private:
  uint64_t State;
};

// The seed of stream `index` of a run seeded with `seed`, for one program and one channel.
inline uint64_t StreamSeed(uint64_t seed, const std::string& program, int channel, uint64_t index) {
  uint64_t h = 1469598103934665603ull;
  for (char c : program) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  Rng mix(seed ^ h ^ (static_cast<uint64_t>(channel) << 56) ^ (index * 0x2545F4914F6CDD1Dull));
  return mix.Next();
}

}  // namespace Fuzz
