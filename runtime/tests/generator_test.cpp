/*
 * Pins the generator's draws to exact values: a draw first advances the shared RandSeed, then
 * derives its result from the new state. The fixture zeroes that state before each test and
 * removes the clock variable after it, so the tests don't depend on their order. The clock tests
 * steer GetTime, Randomize and CheckClockSetting through PROBLAB_CLOCK.
 */
#include "runtime/generator.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Generator;

constexpr double TwoTo32 = 4294967296.0;

class GeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override { RandSeed = 0; }
  void TearDown() override { unsetenv("PROBLAB_CLOCK"); }
};

TEST_F(GeneratorTest, StateSequenceFromZero) {
  // States 1, 134775814, 3698175007, 870078620 follow from RandSeed * 134775813 + 1 mod 2^32.
  EXPECT_EQ(Random(), 1 / TwoTo32);
  EXPECT_EQ(RandSeed, 1u);
  EXPECT_EQ(Random(), 134775814 / TwoTo32);
  EXPECT_EQ(RandSeed, 134775814u);
  EXPECT_EQ(Random(), 3698175007 / TwoTo32);
  EXPECT_EQ(Random(), 870078620 / TwoTo32);
}

TEST_F(GeneratorTest, IntegerDrawTakesTheUpperHalfModuloN) {
  // Upper halves of the states above: 0, 2056, 56429, 13276.
  EXPECT_EQ(Random(uint16_t{10}), 0);
  EXPECT_EQ(Random(uint16_t{10}), 6);
  EXPECT_EQ(Random(uint16_t{1000}), 429);
  EXPECT_EQ(Random(uint16_t{0}), 0);  // still a draw: the state moved on
  EXPECT_EQ(RandSeed, 870078620u);
  RandSeed = 0;
  Random(uint16_t{1});
  // The first draw after the reset has upper half 0; the second, 134775814 / 65536 = 2056, is
  // below 65535 and passes whole.
  EXPECT_EQ(Random(uint16_t{65535}), 2056);
}

TEST_F(GeneratorTest, SignedFormOfLab5) {
  RandSeed = 0xFFFFFFFFu;  // next state 4160191484, as signed -134775812
  // The magnitude over 2^31, about 0.063; the unsigned form of the same state gives about 0.969.
  EXPECT_EQ(RandomSigned(), 134775812 / 2147483648.0);
  RandSeed = 0xFFFFFFFFu;
  EXPECT_EQ(Random(), 4160191484 / TwoTo32);
  RandSeed = 2796574515u;  // next state 2^31, the one whose magnitude reaches 1
  EXPECT_EQ(RandomSigned(), 1.0);
  RandSeed = 0;
  EXPECT_EQ(RandomSigned(), 1 / 2147483648.0);
}

TEST_F(GeneratorTest, RealDrawStaysBelowOne) {
  RandSeed = 2796574515u - 1;  // walk through the top of the range
  for (int i = 0; i < 1000; ++i) {
    const Real r = Random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

TEST_F(GeneratorTest, RandomizeFromAFixedClock) {
  setenv("PROBLAB_CLOCK", "12:34:56.78", 1);
  Randomize();
  // Seconds and hundredths form the high word, hours and minutes the low: 14414 * 65536 + 3106 =
  // 944639010.
  EXPECT_EQ(RandSeed, 65536u * (56 * 256 + 78) + (12 * 256 + 34));
  setenv("PROBLAB_CLOCK", "00:00:00.00", 1);
  Randomize();
  EXPECT_EQ(RandSeed, 0u);
  setenv("PROBLAB_CLOCK", "23:59:59.99", 1);
  const TimeOfDay t = GetTime();
  // Two decimal places per field let one comparison check all four.
  EXPECT_EQ(t.Hours * 1000000 + t.Minutes * 10000 + t.Seconds * 100 + t.Hundredths, 23595999);
}

TEST_F(GeneratorTest, TheRealClockGivesATimeOfDay) {
  unsetenv("PROBLAB_CLOCK");
  const TimeOfDay t = GetTime();
  EXPECT_TRUE(t.Hours >= 0 && t.Hours < 24 && t.Minutes >= 0 && t.Minutes < 60 && t.Seconds >= 0 &&
              t.Seconds < 61 && t.Hundredths >= 0 && t.Hundredths < 100);
  setenv("PROBLAB_CLOCK", "", 1);  // empty is unset
  CheckClockSetting();
}

TEST_F(GeneratorTest, MalformedClockIsAnErrorAtStart) {
  const char* bad[] = {"24:00:00.00", "12:60:00.00", "12:00:60.00", "12:34:56",
                       "1:02:03.04",  "12-34-56.78", "ab:cd:ef.gh", "12:34:56.789"};
  for (const char* value : bad) {
    setenv("PROBLAB_CLOCK", value, 1);
    // The check runs in a child process, so its exit with code 2 leaves the test program alive;
    // the pattern is matched against stderr.
    EXPECT_EXIT(CheckClockSetting(), ::testing::ExitedWithCode(2),
                "PROBLAB_CLOCK должно быть ЧЧ:ММ:СС.СС")
        << value;
  }
}

}  // namespace
