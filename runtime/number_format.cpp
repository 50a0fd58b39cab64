#include "runtime/number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// A finite non-negative value as significant digits and a decimal exponent:
// value = Digits[0].Digits[1]Digits[2]... * 10^Exponent; zero is "0" with exponent 0.
struct Decimal {
  std::string Digits;
  int Exponent = 0;
};

Decimal Print(double value, int digits) {
  // The exact decimal expansion, correctly rounded to `digits` significant digits (the same
  // digits as printf's "%.*e", which spends far longer on them), never with a decimal comma.
  char buf[800 + 16];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                               std::chars_format::scientific, digits - 1);
  const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = text.find('e');  // "d.ddde+05", "de-300"
  int exponent = 0;
  for (std::size_t i = e + 2; i < text.size(); ++i) exponent = exponent * 10 + (text[i] - '0');
  if (text[e + 1] == '-') exponent = -exponent;
  Decimal d{std::string(text.substr(0, 1)), value == 0 ? 0 : exponent};
  if (e > 2) d.Digits.append(text.substr(2, e - 2));
  return d;
}

constexpr int ShortDigits = 24;

// Whether the exact decimal expansion of |value| has at most ShortDigits significant digits, so
// that a print to that many digits is exact. value = m * 2^k with m odd: for k >= 0 an integer,
// for k < 0 m * 5^-k / 10^-k, whose significant digits are those of m * 5^-k, at most the digits
// of m and of 5^-k together.
bool ExactInShortDigits(double value) {
  // The fields of the IEEE double: a subnormal has no hidden bit and the least exponent.
  const auto bits = std::bit_cast<uint64_t>(std::fabs(value));
  const int field = static_cast<int>(bits >> 52);
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  if (field != 0) m |= uint64_t{1} << 52;
  if (m == 0) return true;
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  const int k = (field != 0 ? field - 1075 : -1074) + zeros;
  auto digitsOf = [](uint64_t n) {
    int digits = 1;
    for (; n >= 10; n /= 10) ++digits;
    return digits;
  };
  // An integer: as many digits as it has (beyond 2^63 it is taken as not exact, which only
  // costs the exact expansion).
  if (k >= 0)
    return k < 64 - static_cast<int>(std::bit_width(m)) && digitsOf(m << k) <= ShortDigits;
  constexpr double Log10Of5 = 0.69897000433601886;
  const int digits = digitsOf(m) + static_cast<int>(std::floor(-k * Log10Of5 + 1e-9)) + 1;
  return digits <= ShortDigits;
}

// The decimal digits of |value|, as many as `needed(exponent)` asks and one more, as if
// truncated rather than rounded: that one more digit then decides the rounding alone (half away
// from zero). A 24-digit print serves unless its digits after the needed ones read "000...",
// which a carry from its own rounding could have made; the exact expansion (a double has at
// most 767 significant digits) settles those cases.
template <typename Needed>
Decimal DigitsOf(double value, Needed needed) {
  constexpr int Short = ShortDigits, Exact = 767;
  Decimal d = Print(value, Short);
  if (ExactInShortDigits(value)) return d;  // the digits after these are zeros
  const long long cut = static_cast<long long>(needed(d.Exponent)) + 1;
  if (cut >= Short || d.Digits.find_first_not_of(
                          '0', static_cast<std::size_t>(std::max(cut, 0LL))) == std::string::npos)
    d = Print(value, Exact);
  return d;
}

// Keeps `keep` significant digits (padding with zeros), rounding half away from zero; a carry
// out of the first digit raises the exponent. keep <= 0 keeps nothing: the result is "1" one
// place above the rounding position or "0".
Decimal Round(Decimal d, int keep) {
  if (keep <= 0) {
    const bool up = keep == 0 && d.Digits[0] >= '5';
    return Decimal{std::string(1, up ? '1' : '0'), d.Exponent + 1};
  }
  const auto k = static_cast<std::size_t>(keep);
  if (d.Digits.size() <= k) {
    d.Digits.append(k - d.Digits.size(), '0');
    return d;
  }
  const bool up = d.Digits[k] >= '5';
  d.Digits.resize(k);
  if (up) {
    std::size_t i = k;
    while (i > 0 && d.Digits[i - 1] == '9') d.Digits[--i] = '0';
    if (i == 0) {
      d.Digits[0] = '1';  // 99..9 became 100..0: the zeros are already there
      ++d.Exponent;
    } else {
      ++d.Digits[i - 1];
    }
  }
  return d;
}

std::string Pad(std::string text, int width) {
  if (width <= 0 || text.size() >= static_cast<std::size_t>(width)) return text;
  std::string padded(static_cast<std::size_t>(width) - text.size(), ' ');
  padded += text;
  return padded;
}

// NaN and infinities cannot come from the DOS real; they are written readably, not as digits.
std::string NonFinite(double value, int width) {
  return Pad(std::isnan(value) ? " NaN" : value < 0 ? "-Inf" : " Inf", width);
}

std::string ExponentText(int exponent) {
  std::string text(1, exponent < 0 ? '-' : '+');
  if (std::abs(exponent) < 10) text += '0';
  text += std::to_string(std::abs(exponent));
  return text;
}

}  // namespace

std::string FormatInt(long long value) {
  return std::to_string(value);
}

std::string FormatInt(long long value, int width) {
  return Pad(std::to_string(value), width);
}

std::string FormatStr(std::string_view text, int width) {
  return Pad(std::string(text), width);
}

std::string FormatFixed(double value, int width, int decimals) {
  if (decimals < 0) return FormatSci(value, width);
  if (!std::isfinite(value)) return NonFinite(value, width);
  // The digits up to the last decimal: Exponent + 1 before the point, `decimals` after it.
  auto keepOf = [decimals](int exponent) { return exponent + 1 + decimals; };
  Decimal d = DigitsOf(value, keepOf);
  d = Round(d, keepOf(d.Exponent));
  // Place the digits on a grid from 10^max(Exponent, 0) down to 10^-decimals.
  const int top = std::max(d.Exponent, 0);
  std::string grid(static_cast<std::size_t>(top + 1 + decimals), '0');
  for (std::size_t i = 0; i < d.Digits.size(); ++i) {
    const long long place = static_cast<long long>(d.Exponent) - static_cast<long long>(i);
    const long long at = top - place;
    if (at >= 0 && at < static_cast<long long>(grid.size())) grid[at] = d.Digits[i];
  }
  std::string text;
  if (value < 0) text += '-';
  text.append(grid, 0, static_cast<std::size_t>(top + 1));
  if (decimals > 0) {
    text += '.';
    text.append(grid, static_cast<std::size_t>(top + 1));
  }
  return Pad(text, width);
}

std::string FormatSci(double value, int width) {
  if (width < 8) width = 8;
  if (!std::isfinite(value)) return NonFinite(value, width);
  // The DOS real carried 11 significant digits in this form at most; wider fields are padded.
  int significant = std::min(width - 6, 11);
  const Decimal exact = DigitsOf(value, [significant](int) { return significant; });
  Decimal d = Round(exact, significant);
  // A three-digit exponent (only a double reaches it) takes the place of one mantissa digit,
  // so the text keeps its width while there are digits to give.
  if (value != 0 && std::abs(d.Exponent) >= 100 && significant > 2) {
    --significant;
    d = Round(exact, significant);
  }
  if (value == 0) d = Decimal{std::string(static_cast<std::size_t>(significant), '0'), 0};
  std::string text(1, value < 0 ? '-' : ' ');
  text += d.Digits[0];
  text += '.';
  text.append(d.Digits, 1);
  text += 'E';
  text += ExponentText(d.Exponent);
  return Pad(text, width);
}
