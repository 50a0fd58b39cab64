// The typed-number reads: tokens across lines, the rest of a line kept or dropped, rubbish.
#include "lab7/typed_input.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using TypedInput::Rest;

// Feeds the reads from the given lines; counts how many were asked for.
struct Typed {
  // The source lambda holds this object's address, so a Typed must stay where it was built; the
  // tests use it as a local. SetLineSource also forgets the present line, so nothing left over
  // from an earlier case reaches the next one.
  explicit Typed(std::vector<std::string> lines) : Lines(lines.begin(), lines.end()) {
    TypedInput::SetLineSource([this]() -> std::optional<std::string> {
      // Running out of lines makes NextToken return an empty token, which the read reports as 106
      // with value 0. Asked counts only lines handed out, so such a request does not show in it.
      if (Lines.empty()) return std::nullopt;
      ++Asked;
      std::string line = Lines.front();
      Lines.pop_front();
      return line;
    });
  }
  // Puts the console back as the source before Lines is destroyed; otherwise the stored lambda
  // would point at a dead object.
  ~Typed() { TypedInput::SetLineSource(nullptr); }
  std::deque<std::string> Lines;
  int Asked = 0;
};

// One read and its outcome: Code is the return value, Value what the variable holds afterwards,
// which is 0 for a malformed token.
struct Step {
  Rest How;
  int Code;
  int16_t Value;
};

struct Case {
  const char* Name;
  std::vector<std::string> Lines;
  std::vector<Step> Steps;
  int LinesAsked;
};

// In the first case the read of 1 stops at the blank, so the second read skips it and takes 7 from
// the same line: one line asked for. With Discard the 7 is lost and a second line is fetched.
const Case Cases[] = {
    {"two numbers on one line feed two reads",
     {"1 7"},
     {{Rest::Keep, 0, 1}, {Rest::Keep, 0, 7}},
     1},
    {"a discarding read drops the rest",
     {"1 7", "3"},
     {{Rest::Discard, 0, 1}, {Rest::Keep, 0, 3}},
     2},
    {"blank and empty lines are skipped", {"", "   ", "\t 42  "}, {{Rest::Keep, 0, 42}}, 3},
    {"a kept line end asks for a new line",
     {"5", "6"},
     {{Rest::Keep, 0, 5}, {Rest::Keep, 0, 6}},
     2},
    {"rubbish uses up its token only", {"abc 4"}, {{Rest::Keep, 106, 0}, {Rest::Keep, 0, 4}}, 1},
    {"rubbish with the rest dropped",
     {"1x 4", "8"},
     {{Rest::Discard, 106, 0}, {Rest::Keep, 0, 8}},
     2},
    {"outside 16 bits is malformed",
     {"32768 -32768"},
     {{Rest::Keep, 106, 0}, {Rest::Keep, 0, -32768}},
     1},
    {"a real is not an integer", {"2.5"}, {{Rest::Keep, 106, 0}}, 1},
    {"signs and hex digits",
     {"+3 -0 $1F"},
     {{Rest::Keep, 0, 3}, {Rest::Keep, 0, 0}, {Rest::Keep, 0, 31}},
     1},
};

TEST(TypedInput, IntegerReads) {
  for (const Case& c : Cases) {
    Typed typed(c.Lines);
    for (const Step& s : c.Steps) {
      // Starting from 99 proves that a failed read really stores 0.
      int16_t value = 99;
      EXPECT_EQ(TypedInput::ReadInteger(value, s.How), s.Code) << c.Name;
      EXPECT_EQ(value, s.Value) << c.Name;
    }
    EXPECT_EQ(typed.Asked, c.LinesAsked) << c.Name;
  }
}

TEST(TypedInput, RealReads) {
  Typed typed({"1.0 x", "-1", "5e-1 .5 2.", "0,8"});
  Real value = 0;
  EXPECT_EQ(TypedInput::ReadReal(value, Rest::Discard), 0);
  EXPECT_EQ(value, 1.0);
  EXPECT_EQ(TypedInput::ReadReal(value, Rest::Discard), 0);
  EXPECT_EQ(value, -1.0);
  // All three tokens come from the third line, so Keep has to hold the position between reads.
  for (Real expected : {0.5, 0.5, 2.0}) {
    EXPECT_EQ(TypedInput::ReadReal(value, Rest::Keep), 0);
    EXPECT_EQ(value, expected);
  }
  EXPECT_EQ(TypedInput::ReadReal(value, Rest::Keep), 106);  // a decimal comma is rubbish
  EXPECT_EQ(value, 0);
}

// The range of the DOS real: beyond it a typed real is rubbish, below it a zero.
TEST(TypedInput, RealReadsKeepToTheRangeOfTheDosReal) {
  struct RangeCase {
    const char* Typed;
    int Code;
    Real Value;
  };
  // The limits are about 1.701e38 (2^127) and 2.94e-39 (2^-128), so 1.7E38 and 3e-39 pass while
  // 1.8E38 is malformed and 2.9e-39 becomes 0.
  const RangeCase cases[] = {
      {"1.7E38", 0, 1.7e38}, {"-1.7e38", 0, -1.7e38}, {"1.8E38", 106, 0}, {"-1e300", 106, 0},
      {"1e308", 106, 0},     {"3e-39", 0, 3e-39},     {"2.9e-39", 0, 0},  {"1e-200", 0, 0},
      {"-1e-100", 0, 0},     {"0.5", 0, 0.5},
  };
  for (const RangeCase& c : cases) {
    Typed typed({c.Typed});
    Real value = 99;
    EXPECT_EQ(TypedInput::ReadReal(value, Rest::Discard), c.Code) << c.Typed;
    EXPECT_EQ(value, c.Value) << c.Typed;
  }
}

TEST(TypedInput, DiscardLineForgetsTheRest) {
  Typed typed({"1 2", "3"});
  int16_t value = 0;
  EXPECT_EQ(TypedInput::ReadInteger(value, Rest::Keep), 0);
  TypedInput::DiscardLine();
  EXPECT_EQ(TypedInput::ReadInteger(value, Rest::Keep), 0);
  EXPECT_EQ(value, 3);
}

}  // namespace
