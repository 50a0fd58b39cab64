/*
 * Tests the random numbers, the sort and the title screen through the public LabKit functions. The
 * random tests set the generator's seed first, so each run sees the same draws. The screen test
 * swaps the process's standard streams for files and compares the logged screen with the expected
 * rows.
 */
#include "labkit/labkit.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/generator.h"
#include "testsupport/scratch_dir.h"

namespace {

// The draws from RandSeed = 0, worked out by hand from the generator's recurrence and the
// polar method (the first pair of uniforms is rejected: s > 1).
TEST(LabKit, NormalRandomFollowsThePolarMethodFromTheRunTimeGenerator) {
  Generator::RandSeed = 0;
  EXPECT_NEAR(LabKit::NormalRandom(0, 1), 0.39843524921440865, 1e-12);
  EXPECT_NEAR(LabKit::NormalRandom(0, 1), -1.1974612106548923, 1e-12);
  EXPECT_NEAR(LabKit::NormalRandom(5, 2), 4.027752259453165, 1e-12);
  // The final seed also fixes how many uniform numbers the three calls used up, which the values
  // alone would not show.
  EXPECT_EQ(Generator::RandSeed, 694906232u);
}

TEST(LabKit, NormalRandomHasTheGivenMeanAndSpread) {
  Generator::RandSeed = 12345;
  const int n = 20000;
  double sum = 0, squares = 0;
  for (int i = 0; i < n; ++i) {
    const double v = LabKit::NormalRandom(3, 2);
    sum += v;
    squares += v * v;
  }
  const double mean = sum / n;
  // With sigma 2 and 20000 draws the standard error of the mean is about 0.014, so 0.05 allows
  // roughly 3.5 of them.
  EXPECT_NEAR(mean, 3, 0.05);
  // Mean square less squared mean is the variance, expected to be 2 * 2 = 4.
  EXPECT_NEAR(squares / n - mean * mean, 4, 0.15);
}

TEST(LabKit, SortSampleOrdersAscendingKeepingEqualValuesTogether) {
  const std::vector<std::vector<double>> cases = {
      {}, {1}, {2, 1}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {3, 1, 3, 2, 1, 3, -7, 0.5, 3}};
  for (const auto& values : cases) {
    LabKit::Sample x;
    // The filler 99 is larger than every test value, so a sort that ran past n would show at x[n +
    // 1].
    x.Fill(99);
    for (std::size_t i = 0; i < values.size(); ++i) x[static_cast<long>(i) + 1] = values[i];
    const int n = static_cast<int>(values.size());
    LabKit::SortSample(x, n);
    std::vector<double> expected = values;
    std::sort(expected.begin(), expected.end());
    for (int i = 1; i <= n; ++i) EXPECT_EQ(x[i], expected[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(x[n + 1], 99) << "nothing past n is touched";
  }
}

// The title screen in the screen log: 25 closed lines scroll the screen up by one, so the
// prompt stands on the bottom row; keys other than Enter are ignored.
TEST(LabKit, TitleScreenFillsTheScreenAndWaitsForEnter) {
  const ProgramRun::ScratchDir dir;
  const std::string log = (dir / "log").string(), keys = (dir / "keys").string();
  dir.Write("keys", "ab\n");
  const int in = open(keys.c_str(), O_RDONLY), out = open("/dev/null", O_WRONLY);
  ASSERT_GE(in, 0);
  const int savedOut = dup(1);
  dup2(in, 0);
  dup2(out, 1);  // the stream backend's transcript is not what this test reads
  setenv("PROBLAB_SCREEN_LOG", log.c_str(), 1);

  LabKit::TitleScreen(5);
  // Standard output comes back before the checks so that their failure messages can be seen.
  dup2(savedOut, 1);

  std::ifstream file(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // An entry takes 51 lines: the header, then 50 more, of which the loop below compares the first
  // 25.
  ASSERT_EQ(lines.size(), 3u * 51) << "one entry before each of the three keys";
  // The prompt is 16 blanks and 40 characters long, which leaves the cursor in column 57 of row
  // 25.
  EXPECT_EQ(lines[0], "@screen 1 57 25");
  const std::string shades = [] {
    std::string s;
    for (int i = 0; i < 75; ++i) s += "░";
    return s;
  }();
  const std::string band = "░░░░░░░░░░░░" + std::string(49, ' ') + "     ░░░░░░░░░ ";
  const std::vector<std::string> rows = {
      shades,
      shades,
      shades,
      shades,
      shades,
      shades,
      shades,
      shades,
      shades,
      shades,
      band,
      "░░░░░░░░░░░░          ЛАБОРАТОРНАЯ   РАБОТА   НОМЕР   5           ░░░░░░░░░ ",
      band,
      shades,
      shades,
      shades,
      shades,
      shades,
      "░░░░░░░░░░░░ Кафедра теории вероятностей  ЛКТ                  ░░░░░░░░░░░░ ",
      shades,
      shades,
      shades,
      shades,
      shades,
      "                Для начала работы нажмите клавишу <ВВОД>"};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string& row = lines[1 + r];
    ASSERT_GE(row.size(), 2u);
    // The first and last byte of a logged row are dropped, then trailing blanks go from both
    // sides, so padding does not matter.
    std::string text = row.substr(1, row.size() - 2);
    text.erase(text.find_last_not_of(' ') + 1);
    std::string want = rows[r];
    want.erase(want.find_last_not_of(' ') + 1);
    EXPECT_EQ(text, want) << "row " << r + 1;
  }
}

}  // namespace
