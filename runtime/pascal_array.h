// Array<T, Lo, Hi>: a fixed array indexed Lo..Hi, so formulas keep their 1-based indices.
// Indexing is checked in debug builds (assert) and free in release builds.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

template <typename T, long Lo, long Hi>
struct Array {
  static_assert(Lo <= Hi);
  static constexpr long Low = Lo;
  static constexpr long High = Hi;
  static constexpr std::size_t Size = static_cast<std::size_t>(Hi - Lo + 1);

  std::array<T, Size> Items{};

  constexpr T& operator[](long i) {
    assert(i >= Lo && i <= Hi);
    return Items[static_cast<std::size_t>(i - Lo)];
  }
  constexpr const T& operator[](long i) const {
    assert(i >= Lo && i <= Hi);
    return Items[static_cast<std::size_t>(i - Lo)];
  }
  constexpr void Fill(const T& value) { Items.fill(value); }
};
