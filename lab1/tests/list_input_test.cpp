/*
 * Feeds the list readers from lines held in memory and checks the status, the stored values and,
 * in some tests, how many lines were taken. The source refers back to its Lines object, which must
 * therefore outlive the reads; successive reads on one object carry on where the last one stopped.
 */
#include "lab1/list_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Typed lines handed out one at a time; counts how many were taken.
struct Lines {
  std::vector<std::string> Items;
  std::size_t Taken = 0;
  NumberRead::LineSource Source() {
    return [this]() -> std::optional<std::string> {
      if (Taken == Items.size()) return std::nullopt;
      return Items[Taken++];
    };
  }
};

TEST(ListInput, FourRealsOnOneLineOrOnFour) {
  // The same four numbers in four layouts. Neighbouring separators count as one gap, so the
  // doubled comma makes no empty token, and the empty line is passed over.
  const std::vector<std::vector<std::string>> typings = {
      {"0.9 0.8 0.7 0.6"},
      {"0.9", "0.8", "0.7", "0.6"},
      {"0.9,0.8, 0.7", "", "  .6"},
      {"\t0.9 , 0.8", "7E-1,,6e-1"},
  };
  for (const auto& typed : typings) {
    Lines lines{typed};
    float p[4] = {};
    ASSERT_EQ(ListInput::ReadReals(lines.Source(), p), ListInput::Status::Ok) << typed[0];
    EXPECT_EQ(p[0], 0.9f);
    EXPECT_EQ(p[1], 0.8f);
    EXPECT_EQ(p[2], 0.7f);
    EXPECT_EQ(p[3], 0.6f);
    // The read takes each typed line and asks for none beyond.
    EXPECT_EQ(lines.Taken, typed.size());
  }
}

// A read ends with the line that completes it: what follows on that line is dropped, the next
// line stays for the next read.
TEST(ListInput, RestOfTheLastLineIsDropped) {
  // The empty line gives no token, so the read goes on to the second: 12 and 34 fill a, 56 is
  // dropped, and 7 is left for b.
  Lines lines{{"", "12 34 56", "7"}};
  int32_t a[2] = {};
  ASSERT_EQ(ListInput::ReadIntegers(lines.Source(), a), ListInput::Status::Ok);
  EXPECT_EQ(a[0], 12);
  EXPECT_EQ(a[1], 34);
  int32_t b = 0;
  ASSERT_EQ(ListInput::ReadIntegers(lines.Source(), std::span(&b, 1)), ListInput::Status::Ok);
  EXPECT_EQ(b, 7);
}

TEST(ListInput, IntegerTokens) {
  // "1.0" and "1e2" already fail the digit check, while 2147483648 passes it and fails on the
  // range.
  const struct {
    const char* Typed;
    bool Ok;
    int32_t Value;
  } cases[] = {
      {"150", true, 150},
      {"  -3", true, -3},
      {"+7", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},  // beyond 32 bits
      {"1.0", false, 0},
      {"1e2", false, 0},
      {"$10", false, 0},
      {"abc", false, 0},
      {"-", false, 0},
      {"12x", false, 0},
  };
  for (const auto& c : cases) {
    Lines lines{{c.Typed}};
    int32_t v = 0;
    const auto status = ListInput::ReadIntegers(lines.Source(), std::span(&v, 1));
    EXPECT_EQ(status == ListInput::Status::Ok, c.Ok) << c.Typed;
    if (c.Ok) {
      EXPECT_EQ(v, c.Value) << c.Typed;
    }
  }
}

TEST(ListInput, RealTokens) {
  // "0,05" is Ok with 0: the one number wanted is complete at the comma, and 05 is dropped with
  // the rest of the line.
  const struct {
    const char* Typed;
    bool Ok;
    float Value;
  } cases[] = {
      {"0.05", true, 0.05f}, {"1", true, 1.0f},        {"-0.5", true, -0.5f},
      {"5.", true, 5.0f},    {"1.5e-2", true, 0.015f}, {"0,05", true, 0.0f},  // comma separates
      {"1e39", false, 0},    {"nan", false, 0},        {"inf", false, 0},
      {"0.9x", false, 0},    {"x", false, 0},
  };
  for (const auto& c : cases) {
    Lines lines{{c.Typed}};
    // Starts at -1, so that an expected 0 proves a value was stored.
    float v = -1;
    const auto status = ListInput::ReadReals(lines.Source(), std::span(&v, 1));
    EXPECT_EQ(status == ListInput::Status::Ok, c.Ok) << c.Typed;
    if (c.Ok) {
      EXPECT_EQ(v, c.Value) << c.Typed;
    }
  }
}

// A bad token spoils the read where it stands; the numbers before it are not kept as answers.
TEST(ListInput, BadTokenAndEndOfInput) {
  Lines lines{{"0.9 0.8", "0.7 oops 0.6", "0.5"}};
  float p[4] = {};
  EXPECT_EQ(ListInput::ReadReals(lines.Source(), p), ListInput::Status::NotANumber);
  // The read stops at "oops" in the second line and never looks at 0.6. The next read starts at
  // "0.5", gets one number of four and runs out of lines.
  EXPECT_EQ(lines.Taken, 2u);
  EXPECT_EQ(ListInput::ReadReals(lines.Source(), p), ListInput::Status::EndOfInput);
}

}  // namespace
