/*
 * Runs the vargen program in a scratch directory with typed input, then checks the files it leaves
 * and the text it shows. The expected numbers are computed here: each function is tabulated at 20
 * points, lifted by its lowest negative value, and for the data file increased by noise from the
 * same generator under the same fixed clock. The remaining tests cover refused variant numbers,
 * the final question, and a file that cannot be created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/generator.h"
#include "runtime/number_format.h"
#include "testsupport/program_run.h"

namespace {

using ProgramRun::ScratchDir;

// Only the CR LF pair splits, so a bare line feed stays inside its line and spoils the comparison.
// The check after the loop catches a last line without its ending.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// The noise of a run with the default clock: the generator seeded as the program seeds it.
std::vector<double> Noise(int count) {
  // The clock has to be set before Randomize, which takes the seed from it. The values come in
  // drawing order, so element i - 1 belongs to line i of a data file.
  setenv("PROBLAB_CLOCK", ProgramRun::DefaultClock, 1);
  Generator::Randomize();
  std::vector<double> r;
  for (int i = 0; i < count; ++i) r.push_back(Generator::Random());
  return r;
}

// 1.0E-03, then 1.0E+00 .. 9.0E+00, 1.0E+01 .. 1.9E+01.
std::string XText(int i) {
  if (i == 1) return " 1.0E-03";
  if (i <= 10) return " " + std::to_string(i - 1) + ".0E+00";
  return " 1." + std::to_string(i - 11) + "E+01";
}

TEST(Vargen, VariantFiveFilesHoldTheShiftedFunctionAndTheGeneratorsNoise) {
  ScratchDir dir;
  // The input is the variant number with Enter, then a single key that declines another round.
  const auto run = ProgramRun::Run("vargen", dir, "5\nn");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  const auto ideal = CrLfLines(dir.Read("5Ideal"));
  const auto data = CrLfLines(dir.Read("5"));
  ASSERT_EQ(ideal.size(), 20u);
  ASSERT_EQ(data.size(), 20u);
  // 3.12 sin(0.001), lifted by the lowest value 3.12 sin(11.001) = -3.1199...
  EXPECT_EQ(ideal[0], " 1.0E-03  3.1E+00");

  std::vector<double> x(21), f(21);
  // Starting from 0 means that only a function that goes below zero is lifted; one that stays
  // positive keeps its values.
  double lowest = 0;
  for (int i = 1; i <= 20; ++i) {
    x[i] = i == 1 ? 0.001 : x[i - 1] + 1;
    f[i] = 3.12 * std::sin(x[i]);
    lowest = std::min(lowest, f[i]);
  }
  const std::vector<double> noise = Noise(20);
  // Each search starts where the previous line was found, so the lines must appear on the screen
  // in file order, and one missing line makes the later searches fail too.
  std::size_t shown = 0;
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    const double y = f[i] - lowest;
    EXPECT_EQ(ideal[i - 1], XText(i) + " " + FormatSci(y, 8));
    // That is 8 characters for x, a space and 10 for y.
    EXPECT_EQ(data[i - 1].size(), 19u);
    EXPECT_EQ(data[i - 1], XText(i) + " " + FormatSci(y + noise[i - 1], 10));
    // The same line on the screen, in order.
    shown = run.Output.find(data[i - 1] + "\n", shown);
    EXPECT_NE(shown, std::string::npos);
  }
}

// The ten functions of the variants, written from their table; each variant is seeded afresh
// from the same fixed clock, so every data file carries the same noise.
TEST(Vargen, EveryVariantTabulatesItsOwnFunction) {
  constexpr double Pi = 3.14159265358979323846;
  using Function = double (*)(double);
  // Variant n is at index n - 1; the sine of variant 5, for example, is the fifth entry.
  const Function functions[] = {
      [](double x) { return 5.1 * std::cos(Pi * x / 40) + std::sin(Pi * x / 20) - 0.33; },
      [](double x) { return 2.2 - 14.7 * std::exp(-0.27 * x); },
      [](double x) { return 1 / (0.3 * x + 0.22); },
      [](double x) {
        return 2.33 - 2.15 * x + 1.5 * std::pow(0.25 * x, 2) - 1.2 * std::sin(2 * x);
      },
      [](double x) { return 3.12 * std::sin(x); },
      [](double x) { return 0.17 * std::log(1.27 * x + 0.001) + 1.2; },
      [](double x) { return 1.25 * std::exp(-0.253 * x) + 2.124; },
      [](double x) {
        return 1 - 0.25 * std::sin(1.1 * x) + 0.7 * std::cos(x) - 0.5 * std::sin(2.2 * x);
      },
      [](double x) { return std::exp(-0.5 * x) + 2.1 - 0.275 * std::cos(3 * x); },
      [](double x) { return 2 * std::tan(0.05 * x) - std::exp(0.05 * x); }};
  ScratchDir dir;
  std::string keys;
  // The "y" after each number asks for another round and the "n" after the tenth ends the program,
  // so one run writes all the pairs.
  for (int n = 1; n <= 10; ++n) keys += std::to_string(n) + (n < 10 ? "\ny" : "\nn");
  ASSERT_EQ(ProgramRun::Run("vargen", dir, keys).ExitCode, 0);
  const std::vector<double> noise = Noise(20);
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("variant " + std::to_string(n));
    std::vector<double> y(21);
    double lowest = 0;
    for (int i = 1; i <= 20; ++i) {
      y[i] = functions[n - 1](0.001 + (i - 1));
      lowest = std::min(lowest, y[i]);
    }
    const auto ideal = CrLfLines(dir.Read(std::to_string(n) + "Ideal"));
    const auto data = CrLfLines(dir.Read(std::to_string(n)));
    ASSERT_EQ(ideal.size(), 20u);
    ASSERT_EQ(data.size(), 20u);
    for (int i = 1; i <= 20; ++i) {
      EXPECT_EQ(ideal[i - 1], XText(i) + " " + FormatSci(y[i] - lowest, 8)) << "line " << i;
      EXPECT_EQ(data[i - 1], XText(i) + " " + FormatSci(y[i] - lowest + noise[i - 1], 10))
          << "line " << i;
    }
  }
}

TEST(Vargen, NegativeFunctionIsLiftedToExactlyZero) {
  ScratchDir dir;
  ASSERT_EQ(ProgramRun::Run("vargen", dir, "2\nN").ExitCode, 0);
  const auto ideal = CrLfLines(dir.Read("2Ideal"));
  ASSERT_EQ(ideal.size(), 20u);
  // The lowest value, about -12.5, is subtracted from itself here, which gives an exact zero with
  // no rounding left over.
  EXPECT_EQ(ideal[0], " 1.0E-03  0.0E+00");  // 2.2 - 14.7 exp(-0.27 x) is lowest at the first x
  // Index 9 follows the 8 characters of x and the space, so it is the sign column of y.
  for (const std::string& line : ideal) EXPECT_NE(line[9], '-') << line;
}

// What is typed and what the message shows can differ: "abc" is not a number and is reported as
// variant 0.
struct RefusedCase {
  const char* Typed;
  const char* Shown;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << "typed " << c.Typed;
}

class VargenRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(VargenRefuses, NumbersWithoutAFunctionStopWithoutFiles) {
  ScratchDir dir;
  // No key for the final question is supplied, since the program has to stop by itself after the
  // refusal, and with exit code 0.
  const auto run = ProgramRun::Run("vargen", dir, std::string(GetParam().Typed) + "\n");
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_NE(run.Output.find(std::string("Исходные данные для варианта ") + GetParam().Shown +
                            " отсутствуют\nПрограмма прервана пользователем."),
            std::string::npos)
      << run.Output;
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path));
}

INSTANTIATE_TEST_SUITE_P(Vargen, VargenRefuses,
                         ::testing::Values(RefusedCase{"11", "11"}, RefusedCase{"0", "0"},
                                           RefusedCase{"-3", "-3"}, RefusedCase{"abc", "0"}));

TEST(Vargen, FinalQuestionTakesOnlyYesOrNoInEitherCase) {
  ScratchDir dir;
  // The "x" is echoed and the question comes again; the "y" is taken without Enter, so the 7 right
  // after it is already the next variant number.
  const auto run = ProgramRun::Run("vargen", dir, "5\nxy7\nn");
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_NE(run.Output.find("Еще будете формировать исходный файл (Y/N) ?\nX\n"
                            "Еще будете формировать исходный файл (Y/N) ?\nY\n"
                            "Введите номер варианта\n7\n"),
            std::string::npos)
      << run.Output;
  EXPECT_TRUE(dir.Exists("5") && dir.Exists("7") && dir.Exists("7Ideal"));
}

// A file that cannot be created is reported (with the bell, which a stream does not carry),
// tried again, and after the third attempt the variant is given up and the question asked again.
TEST(Vargen, PairThatCannotBeCreatedIsReportedAndGivenUp) {
  ScratchDir dir;
  // A directory under the file's name makes opening it for writing fail for any user, root
  // included, which removing write permission would not.
  std::filesystem::create_directory(dir / "5Ideal");
  // After variant 5 is given up, 11 has no function and so ends the program.
  const auto run = ProgramRun::Run("vargen", dir, "5\n11\n");
  EXPECT_EQ(run.ExitCode, 0);
  const std::string report = "\n\nFile access denied.\n\n";
  std::size_t count = 0;
  // Moving on by one character, not by the report's length, also counts a report that shares its
  // line feeds with the one before.
  for (std::size_t at = 0; (at = run.Output.find(report, at)) != std::string::npos; ++at) ++count;
  EXPECT_EQ(count, 3u) << run.Output;
  EXPECT_NE(run.Output.find("Файлы варианта 5 не созданы.\nВведите номер варианта\n11\n"),
            std::string::npos)
      << run.Output;
  // The plain data file must be missing too, although nothing stood in its way: the two files are
  // left as a pair or not at all.
  EXPECT_FALSE(dir.Exists("5"));
}

}  // namespace
