// Number input of the run time: parsing of typed tokens and the string-to-number conversion.
// All parsing is locale-independent; a 16-bit read outside -32768..32767 is malformed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/real.h"

namespace NumberRead {

inline constexpr int InvalidNumericFormat = 106;

// Whole-token parses: the token holds the number and nothing else (no blanks).
// Integers: optional sign, decimal digits or "$" and hex digits. Reals: optional sign, digits,
// optional fraction, optional exponent ("1", "-2.5", "1E3", "1.5e-2", ".5" and "5." accepted),
// within the range of the DOS real: a magnitude of 2^127 (about 1.7E38) or more is malformed,
// one below 2^-128 (about 2.9E-39) reads as 0.
std::optional<long long> ParseInteger(std::string_view token);
std::optional<Real> ParseReal(std::string_view token);

// The string-to-number conversion (Val): 0 when all of text is the number, otherwise the
// 1-based position of the first character that cannot belong to it (value then 0).
int Val(std::string_view text, int16_t& value);
int Val(std::string_view text, int32_t& value);
int Val(std::string_view text, Real& value);

// Source of typed lines (CP866, without the line end); nullopt at end of input.
using LineSource = std::function<std::optional<std::string>()>;

// The typed-number read of the practicum (Readln of a number): blanks and empty lines are
// skipped, the token ends at a blank or the line end, the rest of that line is discarded.
// Returns 0, or 106 with value 0 for a malformed token. End of input gives 106 as well.
int ReadIntegerToken(const LineSource& nextLine, int16_t& value);
int ReadLongIntToken(const LineSource& nextLine, int32_t& value);
int ReadRealToken(const LineSource& nextLine, Real& value);

}  // namespace NumberRead
