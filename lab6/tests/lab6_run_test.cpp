// Whole runs of work 6 with keys on standard input and a fixed clock: the three tasks against
// the transcript, the figures the tasks are about, the sizes refused and taken, and the
// numbers that stop the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/run_lab.h"

namespace {

using RunLab::Result;

Result RunLab6(const std::string& keys) {
  return RunLab::Run(std::string(PROBLAB_BIN_DIR) + "/lab6", {}, keys);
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

// Task 1: sizes 49 and 201 refused, 50 taken. Task 2: sizes 0 and "x" asked again, 60 taken;
// A = 0, then 10; "n" to A, any other key to the size: 55 with A = -5; then no and no.
// Task 3: any key, the picture, Enter; the closing screen.
const std::string FullRun =
    "\r"
    "49\r201\r50\r"
    "\r"
    "\r"
    "0\rx\r60\r"
    "0\r"
    "\r"
    "y"
    "10\r"
    "\r"
    "n"
    "z"
    "55\r"
    "-5\r"
    "\r"
    "N"
    "n"
    "q"
    "\r"
    "\r"
    "\r";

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
    refusedShown |= s.Y == 16 && RunLab::Cells(s, 24, 10, 75) == Refusal;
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

TEST(Lab6Run, ANumberThatIsNotOneStopsTheProgram) {
  struct Case {
    const char* Name;
    std::string Keys;
  };
  const Case cases[] = {
      {"size of task 1", "\r5O\r"},
      {"factor of task 2", "\r50\r\r\r60\rx\r"},
      {"factor of task 2 after a new size", "\r50\r\r\r60\r1\r\rnY70\r1,5\r"},
      {"factor of task 2 beyond the reals", "\r50\r\r\r5\r1e200\r"},
  };
  for (const Case& c : cases) {
    const Result r = RunLab6(c.Keys);
    EXPECT_EQ(r.ExitCode, 106) << c.Name;
    EXPECT_NE(r.Output.find("Runtime error 106"), std::string::npos) << c.Name;
    EXPECT_EQ(r.Errors.find("Sanitizer"), std::string::npos) << r.Errors;
  }
}

}  // namespace
