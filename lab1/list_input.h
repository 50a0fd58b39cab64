// List input, as work 1 reads every answer: numbers separated by blanks, tabs or commas; one
// read goes on over further lines until it has all its numbers, and what its last line holds
// beyond them is dropped. A token that is not a number of the wanted kind spoils the read.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/number_read.h"

namespace ListInput {

enum class Status {
  Ok,          // every number was read
  NotANumber,  // a token was no number of the kind (the rest of its line is dropped)
  EndOfInput,  // the lines ran out first
};

// Integers: optional sign and decimal digits, within the 32-bit range.
Status ReadIntegers(const NumberRead::LineSource& nextLine, std::span<int32_t> values);
// Reals in the run time's number form, stored in single precision.
Status ReadReals(const NumberRead::LineSource& nextLine, std::span<float> values);

}  // namespace ListInput
