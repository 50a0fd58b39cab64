// Randomness for the codes and tokens of a class: the kernel's generator, never a seeded one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Class {

// Fills the buffer from getrandom(); stops the program when the kernel gives nothing, since a
// code or a token must never be guessable.
void RandomBytes(void* buffer, std::size_t size);
// A uniform number in [0, bound), bound > 0.
std::uint64_t RandomBelow(std::uint64_t bound);

}  // namespace Class
