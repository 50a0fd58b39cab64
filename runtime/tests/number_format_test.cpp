#include "runtime/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

struct IntCase {
  long long Value;
  int Width;
  const char* Text;
};

TEST(FormatInt, DigitsAloneOrRightAligned) {
  EXPECT_EQ(FormatInt(0), "0");
  EXPECT_EQ(FormatInt(-7), "-7");
  EXPECT_EQ(FormatInt(-32768), "-32768");
  const IntCase cases[] = {
      {20, 0, "20"},     {123, 6, "   123"},  {-123, 6, "  -123"},
      {-123, 2, "-123"}, {32767, 5, "32767"}, {5, -3, "5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatInt(c.Value, c.Width), c.Text) << c.Value << ":" << c.Width;
}

struct FixedCase {
  double Value;
  int Width, Decimals;
  const char* Text;
};

TEST(FormatFixed, Table) {
  const FixedCase cases[] = {
      // The report columns of the practicum.
      {1, 8, 3, "   1.000"},
      {-19.5, 8, 3, " -19.500"},
      {2.124, 12, 7, "   2.1240000"},
      {0.5, 8, 4, "  0.5000"},
      {-0.0314159, 13, 5, "     -0.03142"},
      {1234567.891, 14, 5, " 1234567.89100"},
      {0.01234, 9, 5, "  0.01234"},
      // Wider than the width when it does not fit.
      {123456.789, 4, 2, "123456.79"},
      {-1e6, 3, 0, "-1000000"},
      // Half away from zero from the exact value.
      {0.125, 0, 2, "0.13"},
      {-0.125, 0, 2, "-0.13"},
      {0.375, 0, 2, "0.38"},
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {0.5, 0, 0, "1"},
      {1.5, 0, 0, "2"},
      {1.005, 0, 2, "1.00"},    // the double is 1.00499999999999989...
      {9.995, 0, 2, "9.99"},    // 9.99499999999999921...
      {0.0005, 0, 3, "0.001"},  // 0.000500000000000000010...
      // Carries that add a digit, and rounding that starts above the first digit.
      {9.9951, 0, 2, "10.00"},
      {999.5, 6, 0, "  1000"},
      {0.006, 0, 2, "0.01"},
      {0.004, 0, 2, "0.00"},
      {0.0004, 0, 2, "0.00"},
      // Zero and negatives that round to zero.
      {0.0, 5, 2, " 0.00"},
      {-0.0, 5, 2, " 0.00"},
      {-0.001, 0, 2, "-0.00"},
      {-0.4, 3, 0, " -0"},
      {1e-300, 0, 1, "0.0"},
      // Exact binary values with many digits are written in full.
      {1e20, 0, 1, "100000000000000000000.0"},
      {0.1, 0, 20, "0.10000000000000000555"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixed(c.Value, c.Width, c.Decimals), c.Text)
        << c.Value << ":" << c.Width << ":" << c.Decimals;
}

struct SciCase {
  double Value;
  int Width;
  const char* Text;
};

// The exact decimal expansion of |value| that printf gives (every double has at most 1074
// decimals), and the fixed form from it, rounded half away from zero at `decimals` by hand.
std::string ExactExpansion(double value) {
  static char buf[1500];
  std::snprintf(buf, sizeof buf, "%.1074f", std::fabs(value));
  return buf;
}

std::string FixedFromExactExpansion(const std::string& exact, bool negative, int decimals) {
  const std::size_t point = exact.find('.');
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
  if (exact[point + 1 + decimals] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[i - 1];
  }
  const std::size_t whole = digits.size() - decimals;
  std::string text = negative ? "-" : "";
  text += digits.substr(0, whole);
  if (decimals > 0) text += "." + digits.substr(whole);
  return text;
}

// Random values of every magnitude the programs print, values that a short expansion holds
// exactly (sums of powers of two, integers) and ties that are exactly halfway at the rounding
// place: the digits always come out as the exact expansion rounds.
TEST(FormatFixed, AgreesWithTheExactExpansion) {
  std::mt19937_64 rng(15);
  std::vector<double> values;
  for (int i = 0; i < 3000; ++i) {
    const double mantissa = std::uniform_real_distribution<double>(1, 10)(rng);
    values.push_back((i % 2 ? -1 : 1) * mantissa * std::pow(10.0, static_cast<int>(i % 25) - 12));
  }
  for (int n = 1; n < 400; ++n) {
    values.push_back(n / 1024.0);                              // exact in a few digits
    values.push_back(n * 0.5 + 0.125);                         // ties at one and two decimals
    values.push_back(n * 1e6 + 0.5);                           // a tie at the point
    values.push_back(std::ldexp(static_cast<double>(n), 40));  // an integer of 15 digits
  }
  for (double v : values) {
    const std::string exact = ExactExpansion(v);
    for (int decimals : {0, 1, 2, 3, 4, 5, 7, 10})
      ASSERT_EQ(FormatFixed(v, 0, decimals), FixedFromExactExpansion(exact, v < 0, decimals))
          << std::hexfloat << v << " with " << decimals << " decimals";
  }
}

TEST(FormatSci, Table) {
  const SciCase cases[] = {
      {1.0, 17, " 1.0000000000E+00"},
      {1.0, 5, " 1.0E+00"},
      {3.271, 10, " 3.271E+00"},
      {0.0, 5, " 0.0E+00"},
      {9.96, 5, " 1.0E+01"},  // the rounding carries into the exponent
      {-9.96, 5, "-1.0E+01"},
      {1e-3, 8, " 1.0E-03"},  // the data file's x column
      {19, 8, " 1.9E+01"},
      {2.124, 10, " 2.124E+00"},  // and its y column
      {2.1, 8, " 2.1E+00"},
      {-3.271, 10, "-3.271E+00"},
      {1.2345678901, 17, " 1.2345678901E+00"},
      {-1.2345678901e-5, 17, "-1.2345678901E-05"},
      {123.456, 12, " 1.23456E+02"},
      {1.7e38, 12, " 1.70000E+38"},
      {2.9e-39, 9, " 2.90E-39"},
      // Widths: below 8 the 8-character form, above 17 the 11 digits padded in front.
      {1.0, 7, " 1.0E+00"},
      {1.0, 0, " 1.0E+00"},
      {1.0, -4, " 1.0E+00"},
      {1.0, 20, "    1.0000000000E+00"},
      {-2.0 / 3.0, 18, " -6.6666666667E-01"},
      // Half away from zero: 2.25 and 0.125 are exact ties, 0.15 lies below 0.15.
      {2.25, 8, " 2.3E+00"},
      {-2.25, 8, "-2.3E+00"},
      {0.125, 8, " 1.3E-01"},
      {0.15, 8, " 1.5E-01"},
      {99.95, 9, " 1.00E+02"},
      {9.99999999994, 17, " 9.9999999999E+00"},
      {9.999999999951, 17, " 1.0000000000E+01"},
      {-0.0, 8, " 0.0E+00"},
      // Three-digit exponents keep the width while there are digits to give.
      {1e100, 17, " 1.000000000E+100"},
      {-1e-200, 10, "-1.00E-200"},
      {9.96e99, 10, " 9.960E+99"},
      {9.9996e99, 10, " 1.00E+100"},
      {1e100, 8, " 1.0E+100"},
      {4.9e-324, 10, " 4.94E-324"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatSci(c.Value, c.Width), c.Text) << c.Value << ":" << c.Width;
  EXPECT_EQ(FormatSci(1.0), " 1.0000000000E+00");
}

TEST(FormatSci, EveryWidthHasItsLengthAndDigits) {
  for (int width = 8; width <= 17; ++width) {
    const std::string text = FormatSci(-1.0 / 7.0, width);
    EXPECT_EQ(text.size(), static_cast<std::size_t>(width));
    EXPECT_EQ(text.substr(0, 3), "-1.");
    EXPECT_EQ(text.substr(text.size() - 4), "E-01");
    const std::string mantissa = text.substr(1, text.find('E') - 1);
    EXPECT_EQ(std::count_if(mantissa.begin(), mantissa.end(), ::isdigit), width - 6) << text;
  }
}

TEST(NumberFormat, NonFiniteValuesPrintReadably) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(FormatSci(inf), "              Inf");
  EXPECT_EQ(FormatSci(-inf, 8), "    -Inf");
  EXPECT_EQ(FormatSci(nan, 10), "       NaN");
  EXPECT_EQ(FormatFixed(nan, 6, 2), "   NaN");
  EXPECT_EQ(FormatFixed(-inf, 0, 2), "-Inf");
}

TEST(FormatStr, PadsInFrontAndNeverCuts) {
  EXPECT_EQ(FormatStr("ab", 5), "   ab");
  EXPECT_EQ(FormatStr("abcdef", 3), "abcdef");
  EXPECT_EQ(FormatStr("", 2), "  ");
}

}  // namespace
