/*
 * Checks how text becomes numbers at three levels: Val, which reports where the text goes wrong;
 * ParseInteger and ParseReal, which give a value or nothing for a whole token; and the token
 * reads, which pull lines from a LineSource until one holds a token. The levels are fed good,
 * malformed and very long input. On failure Val and the token reads are expected to zero the
 * target, so the failure cases start it at a nonzero value.
 */
#include "runtime/number_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace NumberRead;

// Code is 0 for success, otherwise the 1-based position of the character that stopped the
// conversion. Text that ends too early gives its length plus one, so "$" gives 2 and an empty text
// 1. Leading blanks count: "  x" gives 3.
struct ValCase {
  const char* Text;
  int Code;
  long long Value;
};

TEST(Val, Integer16) {
  const ValCase cases[] = {
      {"123", 0, 123},
      {"  12", 0, 12},
      {"+7", 0, 7},
      {"007", 0, 7},
      {"-32768", 0, -32768},
      {"32767", 0, 32767},
      {"$7FFF", 0, 32767},
      {"$1f", 0, 31},
      {"-0", 0, 0},
      {"", 1, 0},
      {"abc", 1, 0},
      {"1a", 2, 0},
      {"12 ", 3, 0},
      {"-", 2, 0},
      {"+-1", 2, 0},
      {"1.5", 2, 0},
      {"$", 2, 0},
      {"$G", 2, 0},
      {"1e3", 2, 0},
      {"  x", 3, 0},
      // Out of the 16-bit range: the digit that leaves it is the bad one.
      {"32768", 5, 0},
      {"-32769", 6, 0},
      {"40000", 5, 0},
      {"$8000", 5, 0},
      {"99999999999999999999999", 5, 0},
  };
  for (const auto& c : cases) {
    // No case expects 99, so a Val that left its target alone on failure would be caught.
    int16_t value = 99;
    EXPECT_EQ(Val(c.Text, value), c.Code) << '"' << c.Text << '"';
    EXPECT_EQ(value, c.Value) << '"' << c.Text << '"';
  }
}

TEST(Val, Integer32) {
  const ValCase cases[] = {
      {"2147483647", 0, 2147483647}, {"-2147483648", 0, -2147483648LL},
      {"40000", 0, 40000},           {"2147483648", 10, 0},
      {"-2147483649", 11, 0},        {"7,5", 2, 0},
  };
  for (const auto& c : cases) {
    int32_t value = 99;
    EXPECT_EQ(Val(c.Text, value), c.Code) << '"' << c.Text << '"';
    EXPECT_EQ(value, c.Value) << '"' << c.Text << '"';
  }
}

// A real that is too large is reported at its last character, not at a digit that overflows:
// "1e400" gives 5 and "1.8e38" gives 6. One that is too small is no error and reads as 0.
struct RealCase {
  const char* Text;
  int Code;
  double Value;
};

TEST(Val, Real) {
  const RealCase cases[] = {
      {"1", 0, 1},
      {"-2.5", 0, -2.5},
      {"1E3", 0, 1000},
      {"1.5e-2", 0, 0.015},
      {".5", 0, 0.5},
      {"5.", 0, 5},
      {"+3.25", 0, 3.25},
      {" 2", 0, 2},
      {"-.5E+1", 0, -5},
      {"1e-400", 0, 0},
      {"0e99999", 0, 0},
      {"3.271E+00", 0, 3.271},
      {"", 1, 0},
      {".", 2, 0},
      {"-", 2, 0},
      {"e5", 1, 0},
      {"1e", 3, 0},
      {"1e+", 4, 0},
      {"1.2.3", 4, 0},
      {"1,5", 2, 0},
      {"1 ", 2, 0},
      {"nan", 1, 0},
      {"inf", 1, 0},
      {"0x1p3", 2, 0},
      {"--1", 2, 0},
      {"1e400", 5, 0},
      // The range of the DOS real: 2^127 and more is no real, below 2^-128 is 0.
      {"1.7e38", 0, 1.7e38},
      {"-1.7e38", 0, -1.7e38},
      {"1.8e38", 6, 0},
      {"-1e200", 6, 0},
      {"3e-39", 0, 3e-39},
      {"2e-39", 0, 0},
      {"-1e-200", 0, 0},
  };
  for (const auto& c : cases) {
    Real value = 99;
    EXPECT_EQ(Val(c.Text, value), c.Code) << '"' << c.Text << '"';
    EXPECT_EQ(value, c.Value) << '"' << c.Text << '"';
  }
}

// Unlike Val, which skips leading blanks, these refuse a blank on either side of the number.
TEST(Parse, WholeTokenOnly) {
  EXPECT_EQ(ParseInteger("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseInteger("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ParseInteger("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseInteger(" 1"), std::nullopt);
  EXPECT_EQ(ParseInteger("1 "), std::nullopt);
  EXPECT_EQ(ParseInteger(""), std::nullopt);
  EXPECT_EQ(ParseReal("2.124E+00"), 2.124);
  EXPECT_EQ(ParseReal(" 2"), std::nullopt);
  // An exponent with more digits than an integer type holds must still count by its sign: no value
  // when it is positive, 0 when it is negative.
  EXPECT_EQ(ParseReal("1e99999999999999999999"), std::nullopt);
  EXPECT_EQ(ParseReal("1e-99999999999999999999"), 0.0);
  // Exactly the nearest double, also from more digits than a double holds.
  EXPECT_EQ(ParseReal("0.1"), 0.1);
  EXPECT_EQ(ParseReal("3.14159265358979323846264338327950288"), M_PI);
}

TEST(Parse, HostileTextGivesNoValue) {
  const std::string hostile[] = {
      std::string(100000, '9'),
      std::string(100000, '1') + "x",
      "1" + std::string(100000, '0') + "e-100000",
      "\xff\xfe\xfd",
      "\xd0",  // a cut UTF-8 sequence
      std::string("5\0", 2),
      std::string("\0"
                  "5",
                  2),
      "\x1a",
      "\x7f\x01\x02",
      "\x8b\x80\x81",  // CP866 letters
  };
  for (const auto& text : hostile) {
    int16_t i16 = 1;
    EXPECT_NE(Val(text, i16), 0);
    EXPECT_EQ(i16, 0);
    EXPECT_EQ(ParseInteger(text), std::nullopt);
  }
  // A long but well-formed real is read, not refused.
  EXPECT_EQ(ParseReal("1" + std::string(100000, '0') + "e-100000"), 1.0);
  // The 1 stands in decimal place 100001, so the exponent brings it back to exactly 1. Neither
  // part may overflow or underflow on its own along the way.
  EXPECT_EQ(ParseReal("0." + std::string(100000, '0') + "1e100001"), 1.0);
  // 1e100000 is beyond any real; the rest is not a number at all.
  for (const auto& text : {hostile[0], hostile[1], hostile[3], hostile[5], hostile[6]})
    EXPECT_EQ(ParseReal(text), std::nullopt) << text.size();
}

// Typed lines for the token reads; each read takes lines from the front.
struct Typed {
  std::vector<std::string> Lines;
  // Counts the lines handed out, so a test can see how many a read has used up.
  std::size_t Next = 0;
  // The returned function holds a pointer to this object and advances its Next, so the object must
  // outlive the source and stay where it is. An empty optional marks the end of the input.
  LineSource Source() {
    return [this]() -> std::optional<std::string> {
      if (Next == Lines.size()) return std::nullopt;
      return Lines[Next++];
    };
  }
};

TEST(ReadToken, SkipsBlankLinesAndDiscardsTheRest) {
  Typed typed{{"", "   ", " \t 42  rest of line", "-7", "   3.5e1  x"}};
  const LineSource source = typed.Source();
  int16_t i = 0;
  EXPECT_EQ(ReadIntegerToken(source, i), 0);
  EXPECT_EQ(i, 42);
  // Two blank lines and the line with 42 are gone, and the text after 42 went with its line, so
  // the next read starts at "-7".
  EXPECT_EQ(typed.Next, 3u);
  int32_t l = 0;
  EXPECT_EQ(ReadLongIntToken(source, l), 0);
  EXPECT_EQ(l, -7);
  Real r = 0;
  EXPECT_EQ(ReadRealToken(source, r), 0);
  EXPECT_EQ(r, 35.0);
  // The input has ended.
  EXPECT_EQ(ReadIntegerToken(source, i), InvalidNumericFormat);
  EXPECT_EQ(i, 0);
}

TEST(ReadToken, MalformedTokensGive106AndZero) {
  const std::string cases[] = {
      "abc",
      "12abc",
      "1.5",
      "40000",
      "-32769",
      "$10000",
      "1,5",
      "--3",
      "\xff\xfe",
      std::string(100000, '7'),
      std::string("1\0"
                  "2",
                  3),
      "\x1a",
  };
  for (const auto& line : cases) {
    // The good second line is the trap: a read that skipped the bad token and tried again would
    // return 5 and hide the failure.
    Typed typed{{line, "5"}};
    int16_t value = 1;
    EXPECT_EQ(ReadIntegerToken(typed.Source(), value), InvalidNumericFormat) << line.size();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(typed.Next, 1u) << "the bad line is used up, the next one left";
  }
  Typed bounds{{"32767", "-32768", "2147483648", "1e", "99999 9"}};
  const LineSource source = bounds.Source();
  int16_t i = 0;
  EXPECT_EQ(ReadIntegerToken(source, i), 0);
  EXPECT_EQ(i, 32767);
  EXPECT_EQ(ReadIntegerToken(source, i), 0);
  EXPECT_EQ(i, -32768);
  int32_t l = 1;
  EXPECT_EQ(ReadLongIntToken(source, l), InvalidNumericFormat);
  EXPECT_EQ(l, 0);
  Real r = 1;
  EXPECT_EQ(ReadRealToken(source, r), InvalidNumericFormat);
  EXPECT_EQ(r, 0);
  // A blank ends the token, so the line "99999 9" gives 99999 and the 9 is dropped.
  EXPECT_EQ(ReadRealToken(source, r), 0);
  EXPECT_EQ(r, 99999);
}

// In the first line the letters touch the 17 and make the token malformed. In the second a blank
// separates them, so they are only the discarded rest of the line.
TEST(ReadToken, ALongLineOfBlanksBeforeTheNumber) {
  Typed typed{{std::string(100000, ' ') + "17" + std::string(100000, 'z')}};
  int16_t value = 0;
  EXPECT_EQ(ReadIntegerToken(typed.Source(), value), InvalidNumericFormat);
  Typed spaced{{std::string(100000, ' ') + "17 " + std::string(100000, 'z')}};
  EXPECT_EQ(ReadIntegerToken(spaced.Source(), value), 0);
  EXPECT_EQ(value, 17);
}

}  // namespace
