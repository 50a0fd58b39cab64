// The error paths of fittext and the conventions of its files, checked on chosen lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/fittext_fixture.h"
#include "testsupport/screen_log.h"

namespace {

using namespace FittextFixture;
using ProgramRun::ScratchDir;

const std::string Aborted = "Программа прервана пользователем.";

struct AbortCase {
  const char* What;
  const char* Keys;
  const char* Before;  // the text right before the abort message
};

void PrintTo(const AbortCase& c, std::ostream* os) {
  *os << c.What;
}

class FittextAbort : public ::testing::TestWithParam<AbortCase> {};

TEST_P(FittextAbort, EndsWithTheMessageAndCodeZero) {
  ScratchDir dir;
  dir.Write("7", Smooth);
  dir.Write("abc", Smooth);
  dir.Write("9", "\r\n   \r\n\x1A");  // blank lines only: no point to fit
  const auto run = ProgramRun::Run("fittext", dir, GetParam().Keys);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  const std::string tail = std::string(GetParam().Before) + Aborted;
  ASSERT_GE(run.Output.size(), tail.size());
  EXPECT_EQ(run.Output.substr(run.Output.size() - tail.size()), tail) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Fittext, FittextAbort,
    ::testing::Values(
        AbortCase{"variant file missing, then stop", "1\n8\ny",
                  "Неправильно набран номер варианта.\n"
                  "Хотите прервать выполнение программы (Y/N) ?\nY\n"},
        AbortCase{"variant file without points, then stop", "1\n9\ny",
                  "Неправильно набран номер варианта.\n"
                  "Хотите прервать выполнение программы (Y/N) ?\nY\n"},
        AbortCase{"variant asked again, then a name that is no number", "1\n8\nnabc\n",
                  "Введите номер Вашего варианта: abc\nФайл данных открыт на считывание\n"
                  "Код ошибки=1\n"},
        AbortCase{"cannot choose a family", "2\n7\n0\ny",
                  "0-не могу выбрать.\n0\nХотите прервать выполнение программы (Y/N) ?\nY\n"}));

struct FailedCase {
  const char* What;
  std::string Data;
  const char* Family;
};

void PrintTo(const FailedCase& c, std::ostream* os) {
  *os << c.What;
}

class FittextNoSolution : public ::testing::TestWithParam<FailedCase> {};

// Equal abscissas for the Chebyshev fit and a first coefficient 0 for the logarithmic one
// divided by zero on DOS; here both are a fit without solution.
TEST_P(FittextNoSolution, ReportsCodeFourWithoutInfinities) {
  ScratchDir dir;
  dir.Write("4", GetParam().Data);
  const auto run =
      ProgramRun::Run("fittext", dir, std::string("2\n4\n") + GetParam().Family + "\nout\n2\n0\ny");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  const std::string report = ResultText(dir.Read("out"));
  EXPECT_NE(report.find("!!            ERROR            !!\n"
                        "               !! --------------------------- !!\n\n"
                        "Для данной последовательноси чисел решения по МНК нет.\n"),
            std::string::npos)
      << report;
  for (const std::string& text : {report, run.Output})
    for (const char* bad : {"nan", "NAN", "inf", "INF"})
      EXPECT_EQ(text.find(bad), std::string::npos);
  EXPECT_EQ(run.Output.find("Еше будете"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Fittext, FittextNoSolution,
    ::testing::Values(
        FailedCase{"chebyshev, all x equal",
                   " 2.0E+00  1.000E+00\r\n 2.0E+00  2.000E+00\r\n 2.0E+00  4.000E+00\r\n", "1"},
        FailedCase{"log, all y zero",
                   " 1.0E+00  0.000E+00\r\n 2.0E+00  0.000E+00\r\n 3.0E+00  0.000E+00\r\n", "5"}));

// Names that cannot be written are reported and asked again: a missing directory, and a full
// disk, whose report is never taken for written; an overwrite answered "N" asks again; an
// empty name writes the report on the screen.
TEST(Fittext, ResultFileNamesAndFailures) {
  ScratchDir dir;
  dir.Write("7", Smooth);
  const auto run = ProgramRun::Run("fittext", dir,
                                   "2\n7\n1\nnodir/r\n/dev/full\ny2\n"
                                   "1\nr1\n2\ny"
                                   "1\nr1\nn\n2\nn0\ny");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  const std::string& out = run.Output;
  EXPECT_NE(out.find("(Запомните его.): nodir/r\n\nPath not found.\n\n\n"
                     "Введите произвольное имя выходного файла.\n(Запомните его.): /dev/full\n"),
            std::string::npos)
      << out;
  // The full disk: no question after the report, the pass starts again with the family menu.
  EXPECT_NE(out.find("(<= 8)? 2\n\nDisk write error.\n\n\n"
                     "Введите номер выбранного типа аппроксимирующей функции (1-6):"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Файл с таким именем уже существует.Переписать в него (Y/N)?\nN\n\n"
                     "Введите произвольное имя выходного файла.\n(Запомните его.): \n"
                     "Имя выходного файла \n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("(<= 8)? 2\nРезультаты измерений:\n"), std::string::npos);
  EXPECT_EQ(Count(out, "Еше будете проводить аппроксимацию (Y/N) ?"), 2u);
  EXPECT_NE(ResultText(dir.Read("r1")).find("Среднеквадратическое отклонение Sigma ="),
            std::string::npos);
}

// On the screen the word ERROR of the box is in low intensity, the rest of the box in high.
TEST(Fittext, ErrorBoxOnTheScreen) {
  ScratchDir dir;
  dir.Write("3", OneZeroY);
  const auto run = ProgramRun::Run("fittext", dir, "2\n3\n3\n\n2\n0\ny");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  const auto screens = ProgramRun::Screens(run.ScreenLog);
  ASSERT_FALSE(screens.empty());
  const ProgramRun::Screen& last = screens.back();
  ASSERT_EQ(last.Rows.size(), 25u);
  int row = -1;
  for (int r = 0; r < 25; ++r)
    if (last.Rows[r].find("!!            ERROR            !!") != std::string::npos) row = r;
  ASSERT_GT(row, 0) << run.ScreenLog;
  auto attr = [&](int r, int column) { return last.Attributes[r].substr(2 * (column - 1), 2); };
  EXPECT_EQ(attr(row, 16), "0f");  // "!!"
  EXPECT_EQ(attr(row, 30), "07");  // "E"
  EXPECT_EQ(attr(row, 46), "07");  // the last blank after the word
  EXPECT_EQ(attr(row, 47), "0f");  // "!!"
  EXPECT_EQ(attr(row - 1, 16), "0f");
  EXPECT_EQ(attr(row + 1, 16), "0f");
  // The text after the box, the family menu, is in the normal attribute again.
  int menu = -1;
  for (int r = row; r < 25; ++r)
    if (last.Rows[r].rfind("Введите номер выбранного", 0) == 0) menu = r;
  ASSERT_GT(menu, row);
  EXPECT_EQ(attr(menu, 1), "07");
}

// The prefix file is found in any spelling of its name; its first line goes before the name.
TEST(Fittext, PrefixFileInAnySpelling) {
  for (const char* name : {"Rout", "ROUT", "rout.", "Rout."}) {
    SCOPED_TRACE(name);
    ScratchDir dir;
    dir.Write("7", Smooth);
    dir.Write(name, "out/\r\nignored\r\n");
    std::filesystem::create_directory(dir / "out");
    const auto run = ProgramRun::Run("fittext", dir, "2\n7\n1\nr2\n2\nn0\ny");
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_NE(run.Output.find("Имя выходного файла out/r2\n"), std::string::npos) << run.Output;
    EXPECT_TRUE(dir.Exists("out/r2"));
  }
}

struct DataCase {
  const char* What;
  std::string Data;
  const char* Shown;  // what the reading shows up to the parameter prompt
};

void PrintTo(const DataCase& c, std::ostream* os) {
  *os << c.What;
}

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += " " + std::to_string(i) + ".0  2.5\r\n";
  return text;
}

class FittextDataFile : public ::testing::TestWithParam<DataCase> {};

TEST_P(FittextDataFile, PointsRead) {
  ScratchDir dir;
  dir.Write("7", GetParam().Data);
  // The keys end at the parameter prompt; the end of input then stops the program.
  const auto run = ProgramRun::Run("fittext", dir, "1\n7\n");
  EXPECT_NE(run.Output.find(GetParam().Shown), std::string::npos) << run.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Fittext, FittextDataFile,
    ::testing::Values(
        DataCase{"trailing empty lines and blanks", Lines(20) + "\r\n  \r\n\r\n",
                 "Считывание закончено\nЧисло оцениваемых параметров в выбранной\n"
                 "аппроксимирующей зависимости (<= 20)? "},
        DataCase{"LF line ends, free-form reals and Ctrl-Z", "1 2\n  2.5e0\n3\n4 -1.5E+01\n\x1a",
                 "Считывание закончено\nЧисло оцениваемых параметров в выбранной\n"
                 "аппроксимирующей зависимости (<= 3)? "},
        DataCase{"more than 50 points", Lines(55),
                 "Файл содержит больше 50 точек: прочитаны первые 50.\nСчитывание закончено\n"
                 "Число оцениваемых параметров в выбранной\n"
                 "аппроксимирующей зависимости (<= 50)? "},
        DataCase{"a value that is not a number", " 1.0 abc\r\n 2.0 3.0\r\n",
                 "\nInvalid numeric format.\n\nСчитывание закончено\n"
                 "Число оцениваемых параметров в выбранной\n"
                 "аппроксимирующей зависимости (<= 2)? "}));

// Stage 3 has room for 15 rows: the 15th ends the stage as a satisfied answer would.
TEST(Fittext, StageThreeEndsAtFifteenRows) {
  ScratchDir dir;
  dir.Write("7", Smooth);
  std::string keys = "3\n7\n6\n";
  for (int i = 1; i <= 14; ++i) keys += "1\nn";
  keys += "1\n0\ny";
  const auto run = ProgramRun::Run("fittext", dir, keys);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(Count(run.Output, "Вас удовлетворяет результат (Y/N) ?"), 14u);
  EXPECT_NE(run.Output.find("        Polynom(1 coef.)  =       4.89599\n\n"
                            "Таблица заполнена: в ней 15 строк.\n\n"
                            "     Таблица зависимости точности аппроксимации\n"),
            std::string::npos)
      << run.Output;
  EXPECT_EQ(Count(run.Output, "     !   Polynom(1 coef.)  !       4.89599 !\n"), 15u);
}

}  // namespace
