// The real program with keys piped in (stream backend, fixed clock, screen log): one whole run
// compared with its transcript, screens and pictures, then the branches and the answers the
// work refuses, each checked by the lines it must show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/png_file.h"
#include "testsupport/program_run.h"
#include "testsupport/screen_log.h"

namespace {

namespace fs = std::filesystem;
using namespace ProgramRun;
using Block = std::vector<std::string>;

// Appends the character n times as a string, because it takes three bytes in UTF-8 and the fill
// constructor of std::string repeats a single char.
std::string Shade(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "░";
  return s;
}

// The bars on both sides make leading and trailing spaces visible in a failure message.
std::string Show(const Block& lines) {
  std::string s;
  for (const auto& l : lines) s += "|" + l + "|\n";
  return s;
}

// The block must appear as an unbroken run of lines, each equal to the last space. An empty block
// counts as found in any transcript that has lines.
bool Contains(const Block& lines, const Block& block) {
  return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

// Read during static initialization, before any test runs.
const std::string Keys = Expected("lab7", "full_run.keys");

// Plays one kept set of keys through all stages and checks the result at three levels: the
// transcript as a whole, the text screens at the waits, and the pixels of the two saved plots.
TEST(Lab7Run, AllFiveStagesToTheClosingScreen) {
  ScratchDir dir;
  fs::create_directory(dir / "pictures");
  // Set before the run so that the program inherits it.
  setenv("PROBLAB_PICTURES", (dir / "pictures").c_str(), 1);
  const Result run = ProgramRun::Run("lab7", dir, Keys);
  // Removed at once, so that later runs from this test process do not save pictures to this test's
  // directory.
  unsetenv("PROBLAB_PICTURES");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Errors, "");
  // An exact comparison works although the measurements are random: the generator is seeded from
  // the clock, and the clock is fixed for the run.
  EXPECT_EQ(run.Output, Expected("lab7", "full_run.out"));

  // The two plots are the only waits in graphics mode.
  const std::vector<Screen> screens = Screens(run.ScreenLog);
  // Stops the test here if screens are missing, since elements 0 and 2 are read below.
  ASSERT_GE(screens.size(), 3u);
  EXPECT_EQ(Count(run.ScreenLog, "@graphics "), 2u);

  // The title: 25 lines scroll the first shade line off; the prompt on the bottom row.
  const Screen& title = screens[0];
  // 75 shade characters and 5 spaces fill the 80 columns.
  EXPECT_EQ(title.Rows[0], Shade(75) + "     ");
  EXPECT_EQ(title.Rows[11], Shade(12) + "          ЛАБОРАТОРНАЯ   РАБОТА   НОМЕР   7      " +
                                "     " + Shade(9) + "     ");
  EXPECT_EQ(title.Rows[24],
            "                Для начала работы нажмите клавишу <ВВОД>" + std::string(24, ' '));
  // The prompt takes 16 spaces and 40 characters, so the cursor rests in column 57. Cursor
  // positions count from 1, while Rows counts from 0: Y = 25 is Rows[24].
  EXPECT_EQ(title.X, 57);
  EXPECT_EQ(title.Y, 25);

  // The menu: the prompt on row 4, the frame on rows 6..17, the cursor under it.
  const Screen& menu = screens[2];
  // The waits of the title and the task come first, which makes the menu screen number 2.
  // Searching with rfind from position 0 can match only at the start of the row, so the rest of
  // the row is left open.
  EXPECT_EQ(menu.Rows[3].rfind("Введите номер необходимого Вам этапа работы:", 0), 0u);
  EXPECT_EQ(menu.Rows[5].rfind("╔═", 0), 0u);
  EXPECT_EQ(menu.Rows[16].rfind("╚═", 0), 0u);
  EXPECT_EQ(menu.Rows[17], std::string(80, ' '));
  EXPECT_EQ(menu.X, 1);
  EXPECT_EQ(menu.Y, 18);
  std::string grey;  // attribute 7 all along the frame's top row
  // Two digits for each column, 160 characters for the row.
  for (int i = 0; i < 80; ++i) grey += "07";
  EXPECT_EQ(menu.Attributes[5], grey);

  // The stage-1 plot shows the measurements alone, the stage-3 one adds the fitted polynomial
  // through them. Pixel positions worked out with the measurements in make_expected.py.
  const GraphKit::Bitmap points = ProgramRun::ReadPngFile(dir / "pictures/picture-001.png");
  const GraphKit::Bitmap fit = ProgramRun::ReadPngFile(dir / "pictures/picture-002.png");
  // Pictures are numbered from 001, so the absence of a third confirms that just two were saved.
  EXPECT_FALSE(fs::exists(dir / "pictures/picture-003.png"));
  // The sizes come before the pixel loops, which run over 640 by 200.
  ASSERT_EQ(points.Width, 640);
  ASSERT_EQ(points.Height, 200);
  ASSERT_EQ(fit.Width, 640);
  std::istringstream kept(Expected("lab7", "full_run.points"));
  int pointPixels = 0, fitPixels = 0;
  for (std::string kind; kept >> kind;) {
    // A remark in the kept file needs a space after its "#" to be read as a word of its own; the
    // rest of that line is then dropped. Other entries are a kind followed by x and y.
    if (kind == "#") {
      std::getline(kept, kind);
      continue;
    }
    int x = 0, y = 0;
    kept >> x >> y;
    // A measured point must be lit in both plots, because stage 3 draws the measurements again.
    // Any other kind is a pixel of the fitted line and is looked for in the second plot alone.
    if (kind == "point") {
      EXPECT_TRUE(points.Get(x, y)) << x << " " << y;
      EXPECT_TRUE(fit.Get(x, y)) << x << " " << y;
      ++pointPixels;
    } else {
      EXPECT_TRUE(fit.Get(x, y)) << x << " " << y;
      ++fitPixels;
    }
  }
  // Without these counts an empty or shortened file of pixels would pass with little or nothing
  // checked.
  EXPECT_EQ(pointPixels, 8);
  EXPECT_EQ(fitPixels, 8);
  int onlyInPoints = 0, added = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 640; ++x) {
      // Each condition adds 0 or 1. The second plot has to contain every lit pixel of the first,
      // so the first sum must stay 0.
      onlyInPoints += points.Get(x, y) && !fit.Get(x, y);
      added += fit.Get(x, y) && !points.Get(x, y);
    }
  EXPECT_EQ(onlyInPoints, 0);
  EXPECT_GT(added, 300);  // a curve across most of the 592 columns of the plot
}

// The start of every run: past the title and the task screens.
const std::string Start = "\n\n";
// Stage 1 with the given variant and sig, past its reminder and its plot.
std::string Simulate(const std::string& variant, const std::string& sig) {
  // sig may hold several lines: "abc\n-1" types a refused answer and then the one that is taken.
  // The two empty lines at the end are the Enter for the reminder and the Enter for the plot.
  return "1\n" + variant + "\n" + sig + "\n\n\n";
}

// One run of the program with what it must show. Each block is searched for separately, so the
// order of the blocks among themselves is not checked. A row that expects pictures has to spell
// out its exit code too, since that field comes first.
struct Branch {
  const char* Name;
  std::string Keys;
  std::vector<Block> Shown;  // blocks of consecutive lines of the transcript
  int ExitCode = 1;          // most runs end when the typed keys run out
  std::size_t Pictures = 0;  // graphics waits
};

// GoogleTest finds this function by the type of its argument and uses it to show a row by name. It
// has to stay in the same namespace as Branch.
void PrintTo(const Branch& b, std::ostream* os) {
  *os << b.Name;
}

// The expected texts are written out here and not taken from Lab7Texts, so a change of wording in
// the program has to be repeated here. Lines are compared whole, including their spaces.
const std::string Failure = " К СОЖАЛЕНИЮ, ВЫ ПОТЕРПЕЛИ НЕУДАЧУ !";
const std::string SigLine = "измерений  sig  ( 0.5< sig < 2.0 ) ";
const std::string VariantPrompt = "            Введите номер своего варианта";
const std::string OrderPrompt = " Введите предполагаемый порядок регрессии P1";
const std::string Stage1Title = "        1. МОДЕЛИРОВАНИЕ ИСХОДНЫХ ДАННЫХ";
// The order follows in a field three wide: " 10" for ten, "  0" for zero.
const std::string FittedOrder = " Порядок аппроксимирующего полинома Р1= ";
const std::string YesNo = " (да - введите 1, нет - введите 0)";
const std::string ChangeSig = "Желаете ли изменить точность измерений  sig ?";
const std::string MenuTop = "╔══════════════════════════════════════════════════════╗ ";
const std::string MenuError = "     ОШИБКА  ВВОДА ДАННЫХ ! ПОВТОРИТЕ ПОПЫТКУ";
const std::string MenuRange = "     ВНИМАТЕЛЬНЕЕ ! Повторите ввод...";
const std::string Done = "            ВЫПОЛНЕНИЕ   РАБОТЫ   ЗАКОНЧЕНО";
// Variant 4 (P = 3) measured without error, fitted with order 5.
const std::string Overshoot = Start + Simulate("4", "0") + "2\n5\n\n3\n\n\n5\n";

// Rows use the strings defined above, which are initialized in order of definition and must stay
// above. A simulation gives one picture and a solved stage 3 another, so simulate, solve, simulate
// expects 3. Typed keys are part of the transcript: "0 -1" appears once but answers the menu
// twice, hence two messages after it. The matrix for order 2 can be compared because it depends on
// the points alone: the sums of t^0, t and t^2 are 50, -2 and 66.72. The right side depends on the
// random measurements, so just its title is expected.
const Branch Branches[] = {
    {"verdict before any simulation compares 0 with 10",
     Start + "5\n\n",
     {{Failure, "", " Порядок Вашей модели P1=   0", " меньше, чем порядок истинной модели P ", "",
       " Есть необходимость продолжить работу !"}}},
    {"verdict right after stage 1 fails: the order was reset",
     Start + Simulate("1", "1") + "2\n4\n\n3\n\n\n" + Simulate("1", "1") + "5\n\n",
     {{Failure, "", " Порядок Вашей модели P1=   0"}},
     1,
     3},
    {"menu rubbish and numbers outside 1..5 ask again without a new menu",
     Start + "x\n9\n0 -1\n",
     {{"x", MenuError, "9", MenuRange, "0 -1", MenuRange, MenuRange}}},
    {"menu and variant on one line",
     Start + "1 7\n1\n",
     {{"1 7", Stage1Title, "", "", VariantPrompt, "", "",
       "Введите среднее кваадратическое отклонение ошибок", SigLine, "1"}}},
    {"a variant without a row is asked for again",
     Start + "1\n26\n0\n3\n",
     {{VariantPrompt, "", "26", VariantPrompt, "", "0", VariantPrompt, "", "3", ""}}},
    {"rubbish at sig is read again silently; a negative sig becomes 2.0",
     Start + Simulate("2", "abc\n-1"),
     {{SigLine, "abc", "-1", "", " Моделируется измерения некоторого полинома..... "},
      {"    отклонением   2.000"}},
     1,
     1},
    {"a sig beyond the range of the real is read again, one below it is 0",
     Start + Simulate("1", "1e300\n1e-200") + "4\n\n",
     {{SigLine, "1e300", "1e-200", "", " Моделируется измерения некоторого полинома..... "},
      {"    отклонением   0.000"},
      {" При sig = 0 статистика критерия не определена !"}},
     1,
     1},
    {"slips for the variant are asked for again, prompt and all",
     Start + "1\nabc\n0,5\n99999\n1e39\n3\n",
     {{VariantPrompt, "", "abc", VariantPrompt, "", "0,5", VariantPrompt, "", "99999",
       VariantPrompt, "", "1e39", VariantPrompt, "", "3", ""}}},
    {"slips for the order are asked for again; the system is built for the order taken",
     Start + Simulate("1", "1") + "2\n4x\n0,5\n99999\n2\n",
     {{OrderPrompt, "4x", OrderPrompt, "0,5", OrderPrompt, "99999", OrderPrompt, "2", "",
       " Матрица  системы нормальных уравнений МНК", "", " 1.60427E+02 -8.00000E+00  6.67200E+01 ",
       "-8.00000E+00  6.67200E+01 -2.00000E+00 ", " 6.67200E+01 -2.00000E+00  5.00000E+01 ",
       "Правая часть системы нормальных уравнений МНК"}},
     1,
     1},
    {"solving before the system is built sends the student to stage 2",
     Start + "3\n\n",
     {{"      3.  РЕШЕНИЕ СИСТЕМЫ УРАВНЕНИЙ МНК", "",
       " Система нормальных уравнений не составлена !", " Выполните сначала этап 2.", ""}}},
    {"the statistic with sig = 0 is refused",
     Start + Simulate("1", "0") + "2\n4\n\n3\n\n\n4\n\n",
     {{"      4. ПРОВЕРКА ПРАВИЛЬНОСТИ ВЫБОРА ПОРЯДКА МОДЕЛИ ", "", "",
       " При sig = 0 статистика критерия не определена !"}},
     1,
     2},
    {"an order above 10 is reported as 10",
     Start + Simulate("1", "1") + "2\n15\n\n3\n\n\n4\n\n",
     {{FittedOrder + " 10"}, {" выбранного Вами порядка полинома P= 10  равно:"}},
     1,
     2},
    {"a negative order is reported as 0, with the 1 x 1 system",
     Start + Simulate("1", "1") + "2\n-3\n\n3\n\n\n",
     {{" Матрица  системы нормальных уравнений МНК", "", " 5.00000E+01 ",
       "Правая часть системы нормальных уравнений МНК"},
      {FittedOrder + "  0"}},
     1,
     2},
    {"pure noise fitted with order 0 is a success with one coefficient each",
     Start + Simulate("21", "0") + "2\n0\n\n3\n\n\n5\n\nx\n0\n\n",
     {{" РАБОТУ МОЖНО ПРИЗНАТЬ УСПЕШНОЙ  !", "", " Истинный порядок полинома P=   0",
       " Вектор коэффициентов полинома А", "   0.000", " Вектор коэффициентов Вашей оценки А1",
       " начиная с коэффициента при старшей степени", "   0.000", "",
       " Для окончания работы нажмите на <ВВОД>", "", ChangeSig, YesNo, "x", "0", Shade(75)},
      {Done}},
     0,
     2},
    {"an overshoot shows both vectors and may go back to the menu",
     Overshoot + "1\n",
     {{" ПЕРЕБОР! Вы получили завышенную оценку порядка", " Истинный порядок полинома P=   3",
       " Порядок Вашей оценки P1=   5", " Вектор коэффициентов регресии А", "   1.500", "   1.500",
       "  -1.500", "   1.500", " Вектор коэффициентов Вашей оценки А1",
       " начиная с коэффициента при старшей степени"},
      {"", " Желаете ли продолжить Ваши исследования ?", YesNo, "1", "", "", "",
       "Введите номер необходимого Вам этапа работы:"}},
     1,
     2},
    {"an overshoot answered no leads to the closing question; yes there simulates again",
     Overshoot + "y\n0\n1\n5\n",
     {{YesNo, "y", "0", "", ChangeSig, YesNo, "1", Stage1Title, "", "", VariantPrompt, "", "5"}},
     1,
     2},
};

// Adds nothing of its own; it ties the row type to the parameterized test.
class Lab7Branches : public testing::TestWithParam<Branch> {};

// Each row starts the program afresh in its own directory, so no state passes from one row to
// another.
TEST_P(Lab7Branches, ShowTheirLines) {
  const Branch& b = GetParam();
  ScratchDir dir;
  const Result run = ProgramRun::Run("lab7", dir, b.Keys);
  const Block lines = Lines(run.Output);
  // A failed search prints the whole transcript, since there is no single line to point at.
  for (const Block& block : b.Shown) EXPECT_TRUE(Contains(lines, block)) << Show(lines);
  EXPECT_EQ(run.ExitCode, b.ExitCode) << run.Errors;
  EXPECT_EQ(Count(run.ScreenLog, "@graphics "), b.Pictures);
  // Exit code 1 is accepted only with the message that the input ran out, so a run that fails for
  // another reason does not pass.
  EXPECT_EQ(run.Errors, b.ExitCode == 1 ? "problab: стандартный ввод кончился\n" : "")
      << run.Errors;
}

// Every row becomes a test of its own, and a failure in one leaves the others to run.
INSTANTIATE_TEST_SUITE_P(Branches, Lab7Branches, testing::ValuesIn(Branches));

// The lines of the estimates after each solve of stage 3.
std::vector<Block> Estimates(const Block& lines) {
  std::vector<Block> solves;
  // The step past a found title is needed, as the next search would otherwise return the same line
  // without end.
  for (auto at = lines.begin();
       (at = std::find(at, lines.end(), "      3.  РЕШЕНИЕ СИСТЕМЫ УРАВНЕНИЙ МНК")) != lines.end();
       ++at) {
    // If the reminder is absent, the block runs to the end of the transcript.
    const auto end =
        std::find(at, lines.end(), "     ПОЛУЧЕННЫЕ ДАННЫЕ ЗАНЕСИТЕ В СВОЙ КОНСПЕКТ !!");
    // The block includes the stage title and stops before the reminder's text.
    solves.emplace_back(at, end);
  }
  return solves;
}

// Stage 3 again on the same system gives the same estimates, and so the same order check.
TEST(Lab7Run, SolvingAgainGivesTheSameEstimates) {
  // Variant 4 has order 3, so these orders lie below, at and above the true one.
  for (const char* order : {"1", "3", "6"}) {
    ScratchDir dir;
    // After stage 2 and its reminder, stage 3 is entered twice, each time with one Enter for the
    // reminder and one for the plot. The keys then run out at the menu, so this run ends with an
    // error code that is not checked here.
    const Result run = ProgramRun::Run(
        "lab7", dir, Start + Simulate("4", "1") + "2\n" + order + "\n\n3\n\n\n3\n\n\n");
    const auto solves = Estimates(Lines(run.Output));
    // Both elements are read below, so a missing solve must stop the test.
    ASSERT_EQ(solves.size(), 2u) << order;
    // Rules out two equal refusals: the notice for a system not built takes 6 lines with its title
    // and empty lines, while a solution of order 1 takes at least 11.
    EXPECT_GT(solves[0].size(), 8u) << Show(solves[0]);
    // Fails if a solve leaves its reduced matrix in the stored system: the second solve would then
    // pair the unit triangle with the old right side and give other estimates.
    EXPECT_EQ(solves[1], solves[0]) << order;
  }
}

}  // namespace
