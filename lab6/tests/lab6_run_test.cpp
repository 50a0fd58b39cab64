// Whole runs of work 6 with keys on standard input and a fixed clock: the three tasks against
// the transcript, the figures the tasks are about, the sizes refused and taken, and the
// slips asked again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testsupport/program_run.h"
#include "testsupport/screen_log.h"

namespace {

using ProgramRun::Result;

Result RunLab6(const std::string& keys) {
  return ProgramRun::RunSavingPictures(ProgramRun::Binary("lab6"), {}, keys);
}

const std::string Refusal = " Вы ошиблись: от 50 до 200 ( в следующий раз будьте внимательнее )";

// The figures printed after a text, in order.
std::vector<double> Figures(const std::string& output, const std::string& text) {
  std::vector<double> values;
  for (std::size_t at = 0; (at = output.find(text, at)) != std::string::npos; at += text.size())
    values.push_back(std::stod(output.substr(at + text.size(), 8)));
  return values;
}

bool ReachedGraphics(const Result& r) {
  return r.ScreenLog.find("@graphics") != std::string::npos;
}

// The keys of full_run.keys. Task 1: sizes 49 and 201 refused, 50 taken. Task 2: sizes 0 and "x"
// asked again, 60 taken; A = 0, then 10; "n" to A, any other key to the size: 55 with A = -5; then
// no and no. Task 3: any key, the picture, Enter; the closing screen.
const std::string FullRun = ProgramRun::Expected("lab6", "full_run.keys");

TEST(Lab6Run, ThreeTasksFromTheTitleToTheClosingScreen) {
  const Result r = RunLab6(FullRun);
  ASSERT_EQ(r.ExitCode, 0) << r.Errors;
  EXPECT_EQ(r.Errors, "");
  EXPECT_EQ(r.Output, ProgramRun::Expected("lab6", "full_run.out"));
  EXPECT_EQ(r.Pictures, 5);

  // The refusal stands on row 24 while the size is asked again at row 16.
  const auto screens = ProgramRun::Screens(r.ScreenLog);
  ASSERT_GT(screens.size(), 5u);
  bool refusedShown = false;
  for (const auto& s : screens)
    refusedShown |= s.Y == 16 && ProgramRun::Cells(s, 24, 10, 75) == Refusal;
  EXPECT_TRUE(refusedShown);

  // Y and Z: A = 0 leaves them independent, A = 10 ties them closely, A = -5 inversely.
  const auto r2 = Figures(r.Output, "Оценка корреляции выборок Y и Z                = ");
  ASSERT_EQ(r2.size(), 3u);
  EXPECT_LT(std::abs(r2[0]), 0.4);
  EXPECT_GT(r2[1], 0.95);
  EXPECT_LT(r2[2], -0.9);
  const auto rho2 = Figures(r.Output, "Ранговая корреляция Спирмена для выборок Y и Z = ");
  ASSERT_EQ(rho2.size(), 3u);
  EXPECT_GT(rho2[1], 0.9);
  EXPECT_LT(rho2[2], -0.85);
  // X and H = X * X: hardly correlated, though H depends on X.
  const auto r3 = Figures(r.Output, "Оценка корреляции выборок X и H                         = ");
  ASSERT_EQ(r3.size(), 1u);
  EXPECT_LT(std::abs(r3[0]), 0.4);
}

TEST(Lab6Run, TaskOneTakesSizesFrom50To200) {
  struct Case {
    const char* Size;
    bool Taken;
  };
  const Case cases[] = {{"49", false}, {"50", true}, {"200", true}, {"201", false}, {"-50", false}};
  for (const Case& c : cases) {
    const Result r = RunLab6("\r" + std::string(c.Size) + "\r");
    EXPECT_EQ(ReachedGraphics(r), c.Taken) << c.Size;
    EXPECT_EQ(r.Output.find(Refusal) != std::string::npos, !c.Taken) << c.Size;
  }
}

// Task 2 with a size of 1 (no spread, no ranks to compare): the figures that cannot be formed
// are marked, never shown as "NaN" nor as a correlation of 0; what can be formed is still shown.
TEST(Lab6Run, FiguresThatCannotBeFormedAreMarkedMissing) {
  const std::string cov = "Оценка ковариации выборок Y и Z =",
                    r = "Оценка корреляции выборок Y и Z                = ",
                    rho = "Ранговая корреляция Спирмена для выборок Y и Z = ",
                    rootR = "для выборок Y и Z                              = ",
                    rootRho = "Статистика Спирмена для Y и Z                  = ";
  struct Shown {
    const std::string& Text;
    const char* Figure;
  };
  struct Case {
    const char* Name;
    std::string Keys;
    std::vector<Shown> Figures;
  };
  const Case cases[] = {
      {"size 1",
       "\r50\r\r\r1\r0\r\r",
       {{cov, "  0.000"},
        {r, "    ---"},
        {rho, "    ---"},
        {rootR, "    ---"},
        {rootRho, "    ---"}}},
  };
  for (const Case& c : cases) {
    const Result run = RunLab6(c.Keys);
    for (const Shown& f : c.Figures) {
      const std::size_t at = run.Output.find(f.Text);
      ASSERT_NE(at, std::string::npos) << c.Name << ": " << f.Text;
      EXPECT_EQ(run.Output.substr(at + f.Text.size(), 8), std::string(f.Figure) + "\n")
          << c.Name << ": " << f.Text;
    }
    EXPECT_EQ(run.Output.find("NaN"), std::string::npos) << c.Name;
    EXPECT_EQ(run.Output.find("Inf"), std::string::npos) << c.Name;
  }
}

// A slip at any number has the prompt again (task 1: with its refusal), and the work goes on
// with its samples: the transcript is the one without the slip, but for the slip's echo and
// what asks again.
TEST(Lab6Run, ASlipIsAskedAgainAndTheWorkGoesOn) {
  const std::vector<std::string> answers = {"\r",   "50\r", "\r", "\r", "60\r", "0\r", "\r", "y",
                                            "10\r", "\r",   "n",  "n",  "q",    "\r",  "\r", "\r"};
  const std::string size1 = "Введите размер одной выборки от 50 до 200 =>         ",
                    size2 = "      Введите размер одной выборки N  ( N < 200 )\n",
                    factor = "       Введите А\n";
  struct Case {
    std::string Prompt;
    int Nth;             // the prompt's occurrence in the transcript
    std::size_t Answer;  // the answer the slip comes before
    std::string Again;
    bool Integer;
  };
  const Case cases[] = {
      {size1, 1, 1, Refusal + "\n" + size1, true},
      {size2, 1, 4, size2, true},
      {factor, 1, 5, factor, false},
      {factor, 2, 8, factor, false},
  };
  auto keys = [&](std::size_t slipBefore, const std::string& slip) {
    std::string k;
    for (std::size_t i = 0; i < answers.size(); ++i)
      k += (i == slipBefore ? slip + "\r" : "") + answers[i];
    return k;
  };
  const Result plain = RunLab6(keys(answers.size(), ""));
  ASSERT_EQ(plain.ExitCode, 0) << plain.Errors;
  for (const Case& c : cases)
    for (const std::string& slip : c.Integer ? ProgramRun::IntegerSlips : ProgramRun::Slips) {
      const Result r = RunLab6(keys(c.Answer, slip));
      EXPECT_EQ(r.ExitCode, 0) << c.Prompt << slip << "\n" << r.Errors;
      EXPECT_EQ(r.Output,
                ProgramRun::WithRefusedAnswer(plain.Output, c.Prompt, c.Nth, slip, c.Again))
          << c.Prompt << slip;
    }
}

// A refused size is asked again on a clean row, however long it was, and a size taken after a
// refusal clears the refusal's row: the figures written across row 24 later are not mixed with
// it ("= 0.035дьте внимательнее )").
TEST(Lab6Run, ARefusedSizeLeavesNothingBehind) {
  const std::string prompt = "Введите размер одной выборки от 50 до 200 =>";
  for (const std::string& refused :
       std::vector<std::string>{"49", "x", std::string(100, '7'), "123456789012345"}) {
    const Result r = RunLab6("\r" + refused + "\r50\r\r");
    const auto screens = ProgramRun::Screens(r.ScreenLog);
    // The prompt again: the answer's rows blank, the refusal below.
    const auto again = std::find_if(screens.begin(), screens.end(), [](const auto& s) {
      return s.X == 45 && s.Y == 16 && ProgramRun::Cells(s, 24, 10, 75) == Refusal;
    });
    ASSERT_NE(again, screens.end()) << refused;
    EXPECT_EQ(ProgramRun::Row(*again, 16), prompt + std::string(36, ' ')) << refused;
    for (int row = 17; row <= 23; ++row)
      EXPECT_EQ(ProgramRun::Row(*again, row), std::string(80, ' ')) << refused << " row " << row;
    // The last text screen: the figures of task 1, waiting for Enter.
    std::string rows;
    for (const auto& row : screens.back().Rows) rows += row + "\n";
    EXPECT_NE(rows.find("СДЕЛАЙТЕ ВЫВОД"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("внимательнее"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("77"), std::string::npos) << rows;
  }
}

}  // namespace
