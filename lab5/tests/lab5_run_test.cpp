// Whole runs of work 5 with keys on standard input and a fixed clock: one run through both
// tasks against its screens and transcript, rubbish at every kind of prompt, the sizes and
// answers of task 2, slips at its numbers asked again, and a size changed after the
// simulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "testsupport/program_run.h"
#include "testsupport/screen_log.h"

namespace {

using ProgramRun::Cells;
using ProgramRun::Count;
using ProgramRun::Result;
using ProgramRun::Row;
using ProgramRun::Screen;

const std::string Up = "\x1b[A", Down = "\x1b[B", Esc = "\x1b";
const std::string TitlePrompt = "                Для начала работы нажмите клавишу <ВВОД>";

Result RunLab5(const std::string& keys) {
  return ProgramRun::RunSavingPictures(ProgramRun::Binary("lab5"), {}, keys);
}

std::vector<Screen> TextScreens(const Result& r) {
  return ProgramRun::Screens(r.ScreenLog);
}

int GraphicsEntries(const Result& r) {
  int n = 0;
  for (const std::string& line : ProgramRun::Lines(r.ScreenLog))
    n += line.rfind("@graphics", 0) == 0;
  return n;
}

bool IsTaskOne(const Screen& s) {
  return Row(s, 2).find("Задание 1: проверка гипотез") != std::string::npos;
}

std::string Rows(const Screen& s) {
  std::string text;
  for (const std::string& row : s.Rows) text += row + "\n";
  return text;
}

// Task 1: rubbish at the title, a uniform sample (rubbish at its first picture), the four
// tests, the size field left as it is, exit; task 2 through 2a, one shift in 2b, one size and
// shift in 2c; rubbish at the closing screen.
const std::string FullRun = "x" + Up + "\r" + "2" + "2\r" + "z\r\r" + "5634" + "1\r" + "7" +
                            "100\r120\r" + "2\r" + "n" + "80\r" + "0.3\r" + "n" + "n" + "a" + Down +
                            "\r";

TEST(Lab5Run, BothTasksFromTheTitleToTheClosingScreen) {
  const Result r = RunLab5(FullRun);
  ASSERT_EQ(r.ExitCode, 0) << r.Errors;
  EXPECT_EQ(r.Errors, "");
  const auto screens = TextScreens(r);
  ASSERT_GT(screens.size(), 10u);

  // The title waits through "x" and Up for Enter; its first shade line has scrolled away.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Row(screens[i], 25), TitlePrompt + std::string(24, ' '));
  EXPECT_EQ(Row(screens[0], 11), Row(screens[0], 13));
  EXPECT_NE(Row(screens[0], 12).find("ЛАБОРАТОРНАЯ   РАБОТА   НОМЕР   5"), std::string::npos);
  EXPECT_TRUE(IsTaskOne(screens[3]));

  // Two pictures, three waits in graphics ("z" is ignored at the first).
  EXPECT_EQ(r.Pictures, 2);
  EXPECT_EQ(GraphicsEntries(r), 3);

  // The menu after the four tests and the size field: the figures and the critical point.
  const auto lastMenu = std::find_if(screens.rbegin(), screens.rend(), IsTaskOne);
  ASSERT_NE(lastMenu, screens.rend());
  EXPECT_EQ(Rows(*lastMenu), ProgramRun::Expected("lab5", "task1_tests.screen"));
  // The bar on item 1, the size just edited.
  for (int x = 7; x < 42; ++x) EXPECT_EQ(ProgramRun::Attribute(*lastMenu, x, 11), 112) << x;
  EXPECT_EQ(ProgramRun::Attribute(*lastMenu, 42, 11), 7);

  // Task 2 and the closing lines as written, typed lines echoed.
  const std::size_t task2 = r.Output.find(" Задание 2:");
  ASSERT_NE(task2, std::string::npos);
  EXPECT_EQ(r.Output.substr(task2), ProgramRun::Expected("lab5", "task2_closing.out"));

  // The closing screen below task 2, not cleared, waiting through "a" and Down for Enter.
  const Screen& last = screens.back();
  EXPECT_EQ(Cells(last, 12, 1, 40), "            Выполнение работы закончено.");
  EXPECT_NE(Rows(screens[screens.size() - 3]).find("Желаем успехов"), std::string::npos);
  EXPECT_EQ(Rows(screens[screens.size() - 3]), Rows(last));
}

TEST(Lab5Run, TaskOneRefusesWhatItCannotUse) {
  // A test before any sample (Enter and "x" do not close the warning, Esc does); sizes 999
  // and 49 refused, then 50; codes 9, 0 and a lone "+" refused, then 3; the exponential test;
  // Esc leaves the task; task 2 asks again for a size that is not a number, until input ends.
  const std::string keys = "\r" + std::string("3") + "\rx" + Esc + "1" + "999\r" + "49\r" +
                           "x\x19" + "50\r" + "2" + "9\r0\r+\r3\r" + "\r\r" + "3" + Esc + "abc\r";
  const Result r = RunLab5(keys);
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Output.find("Runtime error"), std::string::npos);
  EXPECT_EQ(Count(r.Output, "Введите объем первой выборки от 50 до 200"), 2u);
  const auto screens = TextScreens(r);
  ASSERT_GT(screens.size(), 20u);

  // Screen 2 is the first menu; 3..5 the warning waiting for Esc.
  const std::string box[] = {"╔════════════════════════════════════════════════════════╗  ",
                             "║    Сначала необходимо провести моделирование для       ║  ",
                             "║    получения выборки ! Вернитесь к п.2. Нажмите ESC    ║  ",
                             "╚════════════════════════════════════════════════════════╝  "};
  for (int s = 2; s <= 4; ++s)
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Cells(screens[static_cast<std::size_t>(s)], 18 + i, 5, 64), box[i]) << s;
      EXPECT_EQ(ProgramRun::Attribute(screens[static_cast<std::size_t>(s)], 61, 18 + i), 15);
      EXPECT_EQ(ProgramRun::Attribute(screens[static_cast<std::size_t>(s)], 62, 18 + i), 7);
    }
  // Esc erased the box; the menu comes back with its bar on item 2.
  const Screen& back = screens[5];
  EXPECT_EQ(Cells(back, 18, 5, 64), "  3.  экспоненциальном распределении" + std::string(24, ' '));
  EXPECT_EQ(ProgramRun::Attribute(back, 8, 12), 112);
  EXPECT_EQ(ProgramRun::Attribute(back, 8, 11), 7);

  // The size field is edited again showing the refused values, and keeps 50 at last.
  auto field = [](const Screen& s, int row, int width) { return Cells(s, row, 50, 49 + width); };
  auto editing = [&](int row, int width, const std::string& text) {
    return std::count_if(screens.begin(), screens.end(), [&](const Screen& s) {
      return s.X == 50 && s.Y == row && field(s, row, width) == text;
    });
  };
  EXPECT_GE(editing(11, 3, "999"), 1);
  EXPECT_GE(editing(11, 3, "49 "), 1);
  EXPECT_GE(editing(12, 1, "9"), 1);
  EXPECT_GE(editing(12, 1, "0"), 1);
  // The screen after the simulation: size 50, code 3, the exponential hypothesis tested.
  const auto lastMenu = std::find_if(screens.rbegin(), screens.rend(), IsTaskOne);
  ASSERT_NE(lastMenu, screens.rend());
  EXPECT_EQ(field(*lastMenu, 11, 3), " 50");
  EXPECT_EQ(field(*lastMenu, 12, 1), "3");
  EXPECT_TRUE(std::regex_match(Cells(*lastMenu, 18, 47, 52), std::regex(" *[0-9]+\\.[0-9]{3}")))
      << Cells(*lastMenu, 18, 47, 52);
  EXPECT_EQ(Cells(*lastMenu, 18, 60, 75), "95 % критическая");
  EXPECT_EQ(r.Pictures, 2);
}

// Each edit of the size field starts from the value the field holds, on a blank field: neither
// the refused text that was longer nor the right-aligned size of the task's screen shows
// through ("1", "a", "0" once showed "200" while the value was 20, n = 50 showed "500").
TEST(Lab5Run, TheSizeFieldShowsTheValueItHolds) {
  struct Case {
    const char* Name;
    std::string Keys;
    std::vector<std::string> Shown;  // the field, trimmed, whenever its cursor is at its start
  };
  const Case cases[] = {
      {"a refused key keeps the old text", "\r1a0\r100\r", {"200", "200", "20"}},
      {"a shorter value refused", "\r1" + std::string("7\r") + "150\r", {"200", "7"}},
      {"after a simulation with 50", "\r1" + std::string("50\r") + "2\r\r\r1\r", {"200", "50"}},
  };
  for (const Case& c : cases) {
    const Result r = RunLab5(c.Keys);
    std::vector<std::string> shown;
    for (const Screen& s : TextScreens(r))
      if (s.X == 50 && s.Y == 11) {
        std::string field = Cells(s, 11, 50, 52);
        field.erase(field.find_last_not_of(' ') + 1);
        shown.push_back(field.substr(field.find_first_not_of(' ')));
      }
    EXPECT_EQ(shown, c.Shown) << c.Name;
  }
}

TEST(Lab5Run, TaskOneTestsTheSampleAsSimulatedWhenTheSizeChangesAfterwards) {
  // A uniform sample of 200 tested; the size set to 50; the same test again, then exit.
  const std::string keys =
      "\r" + std::string("2") + "2\r" + "\r\r" + "5" + "1" + "50\r" + "5" + "7" + "abc\r";
  const Result r = RunLab5(keys);
  const auto screens = TextScreens(r);
  std::vector<std::string> lambdas;
  for (const Screen& s : screens)
    if (IsTaskOne(s) && s.X == 26 && Cells(s, 20, 47, 52) != std::string(6, ' '))
      lambdas.push_back(Cells(s, 20, 47, 52));
  ASSERT_GE(lambdas.size(), 2u);
  EXPECT_EQ(lambdas.front(), lambdas.back());
  const auto lastMenu = std::find_if(screens.rbegin(), screens.rend(), IsTaskOne);
  ASSERT_NE(lastMenu, screens.rend());
  EXPECT_EQ(Cells(*lastMenu, 11, 50, 52), "50 ");
}

TEST(Lab5Run, TaskTwoAsksAgainForSizesItCannotTakeAndAnyKeyButNMeansYes) {
  // Sizes 0, 401 and 1 refused, 2 and 400 taken; shifts repeated on "y" and Enter, ended by
  // "N"; in 2c size 3, one shift, "Y" for new sizes, size 50, one shift, then no and no.
  const std::string keys = "\r7" + std::string("0\r401\r1\r2\r400\r") + "0\r" + "y" + "2\r" + "\r" +
                           "1e1\r" + "N" + "3\r" + "0.3\r" + "n" + "Y" + "50\r" + "0.4\r" + "n" +
                           "n" + "\r";
  const Result r = RunLab5(keys);
  ASSERT_EQ(r.ExitCode, 0) << r.Errors;
  EXPECT_EQ(Count(r.Output, "Введите объем первой выборки от 50 до 200"), 4u);
  EXPECT_EQ(Count(r.Output, "Введите объем второй выборки от 50 до 200"), 1u);
  EXPECT_EQ(Count(r.Output, "Введите параметр А для второй выборки"), 3u);
  EXPECT_EQ(Count(r.Output, "Введите объем первой выбoрки (объем второй выборки такой же)"), 2u);
  EXPECT_EQ(Count(r.Output, "Введите параметр А второй выборки"), 2u);
  // 2a, three in 2b, two in 2c.
  EXPECT_EQ(Count(r.Output, "Вычисленное значение статистики критерия омега-квадрат = "), 6u);
  EXPECT_EQ(Count(r.Output, "Выполнение работы закончено."), 1u);
}

// A slip at any number of task 2 has the prompt again, and the work goes on with its samples:
// the transcript is the one without the slip, but for the slip's echo and the prompt again.
TEST(Lab5Run, TaskTwoAsksAgainAfterASlipAndGoesOn) {
  const std::vector<std::string> answers = {"100\r", "100\r", "1\r", "n", "50\r",
                                            "0.3\r", "n",     "n",   "\r"};
  struct Case {
    const char* Prompt;
    std::size_t Answer;  // the answer the slip comes before
    bool Integer;
  };
  const Case cases[] = {
      {"Введите объем первой выборки от 50 до 200\n", 0, true},
      {"Введите объем второй выборки от 50 до 200\n", 1, true},
      {"Введите параметр А для второй выборки\n", 2, false},
      {"Введите объем первой выбoрки (объем второй выборки такой же) от 50 до 200\n", 4, true},
      {"Введите параметр А второй выборки\n", 5, false},
  };
  auto keys = [&](std::size_t slipBefore, const std::string& slip) {
    std::string k = "\r7";
    for (std::size_t i = 0; i < answers.size(); ++i)
      k += (i == slipBefore ? slip + "\r" : "") + answers[i];
    return k;
  };
  const Result plain = RunLab5(keys(answers.size(), ""));
  ASSERT_EQ(plain.ExitCode, 0) << plain.Errors;
  for (const Case& c : cases)
    for (const std::string& slip : c.Integer ? ProgramRun::IntegerSlips : ProgramRun::Slips) {
      const Result r = RunLab5(keys(c.Answer, slip));
      EXPECT_EQ(r.ExitCode, 0) << c.Prompt << slip << "\n" << r.Errors;
      EXPECT_EQ(r.Output, ProgramRun::WithRefusedAnswer(plain.Output, c.Prompt, 1, slip, c.Prompt))
          << c.Prompt << slip;
    }
}

}  // namespace
