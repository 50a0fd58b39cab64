// The real program with typed lines on standard input: one whole run through both stages
// compared with its transcript, and the refusals of answers the work cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

using Block = std::vector<std::string>;

const std::string WrongData = "Данные введены невеpно !!";
const std::string PointlessTrials = "Данное число опытов не имеет смысла !";
const std::string NotANumber = "Ошибка в записи числа, повторите ввод";
const std::string GroupPrompt = "Введите номеp Вашей гpуппы (без номеpа факультета)";
const std::string VariantPrompt = "Введите номер Вашего варианта работы";
const std::string StagePrompt = "Введите номер выполняемого этапа работы";
const std::string FirstTrialsPrompt = "Введите начальное число испытаний";
const std::string Shades = [] {
  std::string s;
  for (int i = 0; i < 69; ++i) s += "░";
  return s;
}();
const std::string StarLine = [] {
  std::string s = "*";
  for (int i = 0; i < 34; ++i) s += " *";
  return s;
}();

// Group 1, variant 1, stage 1 with 10 trials: the element's first series and its question.
const Block ElementSeries = {"1", "1", "1", "10"};
// Group 1, variant 1, stage 2, scheme 7 with sound elements: no trial ever fails.
const Block SoundScheme = {"1", "1", "2", "7", "1 1 1 1"};

Block Concat(Block a, const Block& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string Show(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "|" + l + "|\n";
  return s;
}

TEST(Lab1Run, BothStagesToTheClosingBanner) {
  const Lab1Run run = RunLab1(DataLines("full_run.keys"));
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Errors, "");
  const auto expected = DataLines("full_run.out");
  EXPECT_EQ(run.Lines, expected) << Show(run.Lines);
}

// Every scheme number draws its own scheme, row for row with its trailing blanks, and closes
// the drawing with the request to copy it (schemes.out holds the drawings, each after "#n").
TEST(Lab1Run, EachSchemeDrawsItsDrawing) {
  const auto all = DataLines("schemes.out");
  for (int scheme = 1; scheme <= 7; ++scheme) {
    const auto from = std::find(all.begin(), all.end(), "#" + std::to_string(scheme)) + 1;
    Block expected(from, std::find_if(from, all.end(),
                                      [](const std::string& l) { return l.starts_with("#"); }));
    expected.insert(expected.end(), {"", "", "Сделайте рисунок Вашей схемы !", ""});
    expected.insert(expected.begin(), std::to_string(scheme));
    expected.insert(expected.begin(), "Введите номер варианта схемы");
    const Lab1Run run = RunLab1({"1", "1", "2", std::to_string(scheme)});
    const auto found =
        std::search(run.Lines.begin(), run.Lines.end(), expected.begin(), expected.end());
    EXPECT_NE(found, run.Lines.end()) << "scheme " << scheme << "\n" << Show(run.Lines);
  }
}

struct Refusal {
  const char* Name;
  Block Typed;
  Block Expected;    // consecutive lines of the transcript
  int ExitCode = 1;  // most runs end when their typed lines run out
};

void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.Name;
}

class Lab1Refusals : public testing::TestWithParam<Refusal> {};

TEST_P(Lab1Refusals, AskAgain) {
  const Refusal& r = GetParam();
  const Lab1Run run = RunLab1(r.Typed);
  const auto found =
      std::search(run.Lines.begin(), run.Lines.end(), r.Expected.begin(), r.Expected.end());
  EXPECT_NE(found, run.Lines.end()) << Show(run.Lines);
  EXPECT_EQ(run.ExitCode, r.ExitCode);
  // Only the console's note that the typed lines ran out, no sanitizer report.
  EXPECT_EQ(run.Errors.find("Sanitizer"), std::string::npos) << run.Errors;
  EXPECT_EQ(run.Errors.find("runtime error"), std::string::npos) << run.Errors;
}

const Refusal Refusals[] = {
    {"NegativeGroup", {"-1", "4"}, {"-1", "", WrongData, "", GroupPrompt, "4", VariantPrompt}},
    {"GroupThatWrapsTheGenerator",
     {"101653", "101652"},
     {"101653", "", WrongData, "", GroupPrompt, "101652", VariantPrompt}},
    {"TextForANumber",
     {"abc", "1.5", "12"},
     {GroupPrompt, "abc", NotANumber, "1.5", NotANumber, "12", VariantPrompt}},
    {"VariantOutside1To22",
     {"1", "0", "23", "22"},
     {"0", "", WrongData, "", VariantPrompt, "23", "", WrongData, "", VariantPrompt, "22",
      StagePrompt}},
    {"FirstTrialsBelowOne",
     {"1", "1", "1", "0", "-3", "10"},
     {FirstTrialsPrompt, "0", "", PointlessTrials, "", FirstTrialsPrompt, "-3", "", PointlessTrials,
      "", FirstTrialsPrompt, "10", "", StarLine}},
    {"NewTrialsBelowOne",
     Concat(ElementSeries, {"0", "1", "0", "160"}),
     {"Введите новое число испытаний,", "увеличив предыдущее число на 150", "0", "",
      PointlessTrials, "", "Введите новое число испытаний,", "увеличив предыдущее число на 150",
      "160", "", StarLine}},
    {"UnsureAnswerAsksTheQuestionAgain",
     Concat(ElementSeries, {"1", "0", "1"}),
     {"Удовлетворяет ли Вас достигнутая точность оценки ", "(да - введите 1, нет - введите 0) ?",
      "1", "", "УВЕРЕНЫ ЛИ ВЫ В ПРАВИЛЬНОСТИ ВАШЕГО РЕШЕНИЯ ?",
      "(да - введите 1, нет - введите 0 )", "0",
      "Удовлетворяет ли Вас достигнутая точность оценки ", "(да - введите 1, нет - введите 0) ?",
      "1"}},
    {"SchemeOutside1To7",
     {"1", "1", "2", "0", "8", "7"},
     {"0", "", WrongData, "", "Введите номер варианта схемы", "8", "", WrongData, "",
      "Введите номер варианта схемы", "7", "    ┌──────────┐     ┌─────────┐     "}},
    {"ReliabilityOutside0To1",
     {"1", "1", "2", "7", "0.9 0.9 0.9 1.0001", "-0.5 1 1 1", "0 1", "0", "1"},
     {"0.9 0.9 0.9 1.0001", "", WrongData, "", "Введите надежности элементов схемы",
      "в порядке их нумерации", "-0.5 1 1 1", "", WrongData, "",
      "Введите надежности элементов схемы", "в порядке их нумерации", "0 1", "0", "1", "",
      StarLine}},
    {"TextAmongTheReliabilities",
     {"1", "1", "2", "7", "0.9 0.9", "0.9 x", "0.9 0.9 0.9 0.9"},
     {"в порядке их нумерации", "0.9 0.9", "0.9 x", NotANumber, "0.9 0.9 0.9 0.9", "", StarLine}},
    // With sound elements r = 0, so the least number of trials is 0: N = 0 is refused all the
    // same, and errors that leave no number of trials (0, or so large that 1.659 / eps^2 < 1)
    // are refused before the range is shown.
    {"RequiredErrorAndTrialsOutsideTheRange",
     Concat(SoundScheme, {"1", "1", "0", "2", "0.05", "0", "664", "1"}),
     {"Введите требуемую величину погрешности",
      "0",
      "",
      WrongData,
      "",
      "Введите требуемую величину погрешности",
      "2",
      "",
      WrongData,
      "",
      "Введите требуемую величину погрешности",
      "0.05",
      " Число испытаний должно быть не меньше, чем 0",
      " и не больше, чем 663",
      "",
      "",
      "Введите необходимое Вам новое число испытаний",
      "0",
      "",
      WrongData,
      "",
      "Введите необходимое Вам новое число испытаний",
      "664",
      "",
      WrongData,
      "",
      "Введите необходимое Вам новое число испытаний",
      "1",
      "",
      StarLine}},
    // Group 2, scheme 6 with p = 0.5, 1, 1, 0 (Q = 0.5): the series of 7361 trials gives r close
    // to one half, and for eps = 0.001 the least number of trials must not pass the greatest.
    {"RangeOfTrialsNeverEmpty",
     {"2", "1", "2", "6", "0.5 1 1 0", "1", "1", "0.015", "7361", "1", "1", "1", "1", "0.001",
      "1658999"},
     {"0.001", " Число испытаний должно быть не меньше, чем 1658999", " и не больше, чем 1658999",
      "", "", "Введите необходимое Вам новое число испытаний", "1658999", "", StarLine}},
    {"IncreasedTrialsBelowOne",
     Concat(SoundScheme, {"1", "1", "0.05", "1", "0", "1", "0", "200"}),
     {"Увеличьте число испытаний на 100", "0", "", PointlessTrials, "",
      "Увеличьте число испытаний на 100", "200", "", StarLine}},
    {"NoFailureGivesZeroError",
     SoundScheme,
     {"пpоведено 100   испытаний", "число отказов pавно 0",
      "оценка веpоятности отказа (частота) pавна  0.0000", "оценка надежности pавна  1.0000",
      "статистическая погpешность оценок pавна  0.0000"}},
    {"PauseWaitsForABlankLine",
     Concat(SoundScheme, {"0", "1", "dir", "  "}),
     {"Pause - Please enter a blank line (to continue) or a DOS command.", "dir",
      "Pause - Please enter a blank line (to continue) or a DOS command.", "  ", "", "", Shades},
     0},
};

INSTANTIATE_TEST_SUITE_P(Answers, Lab1Refusals, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
