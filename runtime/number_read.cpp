#include "runtime/number_read.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace NumberRead {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The outcome of a scan: Bad is 0 when all of the text is the number, else the 1-based position
// of the first character that cannot belong to it (one past the end when the text stops short).
template <typename T>
struct Scan {
  int Bad = 0;
  T Value{};
};

int Position(std::size_t index) {
  return index >= static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(index) + 1;
}

// Optional sign, then decimal digits or "$" and hex digits; the value must lie in lo..hi, and
// the digit that leaves the range is the bad character.
Scan<long long> ScanInteger(std::string_view text, long long lo, long long hi) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  const int base = hex ? 16 : 10;
  const std::size_t first = i;
  // Accumulated as a magnitude; the bound of a negative value is one larger than that of a
  // positive one.
  const unsigned long long limit = negative ? static_cast<unsigned long long>(-(lo + 1)) + 1
                                            : static_cast<unsigned long long>(hi);
  unsigned long long magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0 || digit >= base) return {Position(i), 0};
    if (magnitude > (limit - static_cast<unsigned>(digit)) / static_cast<unsigned>(base))
      return {Position(i), 0};
    magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
  }
  if (i == first) return {Position(i), 0};
  const long long value = negative
                              ? (magnitude == 0 ? 0 : -static_cast<long long>(magnitude - 1) - 1)
                              : static_cast<long long>(magnitude);
  return {0, value};
}

// Optional sign, digits, optional "." and digits (at least one digit in all), optional "E" or
// "e", optional sign and digits. The value outside the range of Real is malformed; below it,
// it is 0.
constexpr Real LargestReal = 0x1p127, SmallestReal = 0x1p-128;

Scan<Real> ScanReal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t mantissa = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return {Position(i), 0};
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t first = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == first) return {Position(i), 0};
  }
  if (i < text.size()) return {Position(i), 0};
  // from_chars takes no "+" sign; the syntax is already checked, so it only converts.
  const std::size_t start = text[0] == '+' ? 1 : 0;
  Real value = 0;
  const auto [end, err] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (err == std::errc::result_out_of_range) {
    // Too large or too small for a double: from_chars leaves the value alone. The mantissa's
    // nonzero digits and the exponent tell which.
    const std::size_t lead = text.find_first_of("123456789", mantissa);
    const bool zero = lead == std::string_view::npos || lead >= text.find_first_of("Ee", mantissa);
    if (zero) return {0, 0};
    const std::size_t e = text.find_first_of("Ee", mantissa);
    const bool negativeExponent =
        e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
    if (negativeExponent) return {0, 0};
    return {Position(text.size() - 1), 0};
  }
  if (err != std::errc() || end != text.data() + text.size()) return {Position(text.size() - 1), 0};
  // The DOS real holds magnitudes below 2^127: beyond, a typed number is no real, as on DOS
  // (every figure computed from it would be infinite); below 2^-128 it reads as 0.
  if (std::fabs(value) >= LargestReal) return {Position(text.size() - 1), 0};
  if (std::fabs(value) < SmallestReal) return {0, 0};
  return {0, value};
}

std::size_t SkipBlanks(std::string_view text, std::size_t i = 0) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i;
}

template <typename T, typename S>
int ValOf(std::string_view text, T& value, S scan) {
  const std::size_t skip = SkipBlanks(text);
  const auto result = scan(text.substr(skip));
  value = result.Bad == 0 ? static_cast<T>(result.Value) : T{};
  return result.Bad == 0
             ? 0
             : result.Bad + static_cast<int>(std::min<std::size_t>(skip, INT_MAX - result.Bad));
}

// The next token of the typed lines: empty lines and blanks skipped, the token up to a blank or
// the line end, the rest of the line dropped. Empty when the input ends first.
std::optional<std::string> NextToken(const LineSource& nextLine) {
  for (;;) {
    std::optional<std::string> line = nextLine();
    if (!line) return std::nullopt;
    const std::size_t start = SkipBlanks(*line);
    if (start == line->size()) continue;
    std::size_t end = start;
    while (end < line->size() && (*line)[end] != ' ' && (*line)[end] != '\t') ++end;
    return line->substr(start, end - start);
  }
}

template <typename T, typename S>
int ReadToken(const LineSource& nextLine, T& value, S scan) {
  value = T{};
  const std::optional<std::string> token = NextToken(nextLine);
  if (!token) return InvalidNumericFormat;
  const auto result = scan(*token);
  if (result.Bad != 0) return InvalidNumericFormat;
  value = static_cast<T>(result.Value);
  return 0;
}

auto Int16 = [](std::string_view t) { return ScanInteger(t, INT16_MIN, INT16_MAX); };
auto Int32 = [](std::string_view t) { return ScanInteger(t, INT32_MIN, INT32_MAX); };
auto Int64 = [](std::string_view t) { return ScanInteger(t, LLONG_MIN, LLONG_MAX); };

}  // namespace

std::optional<long long> ParseInteger(std::string_view token) {
  const auto result = Int64(token);
  if (result.Bad != 0) return std::nullopt;
  return result.Value;
}

std::optional<Real> ParseReal(std::string_view token) {
  const auto result = ScanReal(token);
  if (result.Bad != 0) return std::nullopt;
  return result.Value;
}

int Val(std::string_view text, int16_t& value) {
  return ValOf(text, value, Int16);
}
int Val(std::string_view text, int32_t& value) {
  return ValOf(text, value, Int32);
}
int Val(std::string_view text, Real& value) {
  return ValOf(text, value, ScanReal);
}

int ReadIntegerToken(const LineSource& nextLine, int16_t& value) {
  return ReadToken(nextLine, value, Int16);
}
int ReadLongIntToken(const LineSource& nextLine, int32_t& value) {
  return ReadToken(nextLine, value, Int32);
}
int ReadRealToken(const LineSource& nextLine, Real& value) {
  return ReadToken(nextLine, value, ScanReal);
}

}  // namespace NumberRead
