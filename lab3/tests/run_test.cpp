// The real program with keys on standard input and a fixed clock: a whole run of two passes
// with rubbish typed at every prompt, compared with its transcript (whose figures were worked
// out separately), its screens and its two pictures; the answers that start a new pass or end
// the work; a new sample for a new clock; and the end of the typed input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/png_file.h"
#include "testsupport/program_run.h"
#include "testsupport/screen_log.h"

namespace {

namespace fs = std::filesystem;
using ProgramRun::Lines;
using ProgramRun::ScratchDir;
using ProgramRun::Screen;

class Lab3Run : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("PROBLAB_GRAPHICS", "none", 1);
    setenv("PROBLAB_PICTURES", (Dir / "pictures").c_str(), 1);
    fs::create_directory(Dir / "pictures");
  }
  void TearDown() override { unsetenv("PROBLAB_PICTURES"); }
  ProgramRun::Result Run(const std::string& keys, const char* clock = ProgramRun::DefaultClock) {
    return ProgramRun::Run("lab3", Dir, keys, clock);
  }
  ScratchDir Dir;
};

std::string Trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

bool Shows(const Screen& s, const std::string& text) {
  for (const std::string& row : s.Rows)
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// The first screen at whose wait the rows hold every one of the texts.
const Screen* Find(const std::vector<Screen>& screens, const std::vector<std::string>& texts,
                   std::size_t from = 0) {
  for (std::size_t i = from; i < screens.size(); ++i) {
    bool all = true;
    for (const std::string& t : texts) all = all && Shows(screens[i], t);
    if (all) return &screens[i];
  }
  return nullptr;
}

TEST_F(Lab3Run, TwoPassesWithRubbishAtEveryPrompt) {
  const ProgramRun::Result r = Run(ProgramRun::Expected("lab3", "full_run.keys"));
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Errors, "");
  EXPECT_EQ(r.Output, ProgramRun::Expected("lab3", "full_run.out"));

  const std::vector<Screen> screens = ProgramRun::Screens(r.ScreenLog);
  ASSERT_FALSE(screens.empty());
  // The title's 25 lines have scrolled the screen by one: the prompt stands on the bottom row.
  EXPECT_EQ(Trimmed(screens[0].Rows[24]),
            "                Для начала работы нажмите клавишу <ВВОД>");
  EXPECT_EQ(screens[0].X, 57);
  EXPECT_EQ(screens[0].Y, 25);
  EXPECT_EQ(screens[0].Rows[11].rfind("░░░░░░░░░░░░          ЛАБОРАТОРНАЯ", 0), 0u);

  // The variational series starts at column 1: ten fields of 8 columns fill a row.
  const Screen* series = Find(screens, {"Вариационный ряд выборки:", "Для продолжения работы"});
  ASSERT_NE(series, nullptr);
  EXPECT_EQ(series->Rows[20],
            "  -2.522  -2.268  -1.890  -1.765  -1.728  -1.718  -1.693  -1.634  "
            "-1.605  -1.416");
  EXPECT_EQ(Trimmed(series->Rows[22]), "  -0.655  -0.402  -0.344  -0.246   0.641");

  // Another hypothesis: the list comes back on a cleared screen, with the short prompt below it
  // while the number is awaited.
  const Screen* first = Find(screens, {"гипотеза 3 - экспоненциальное"});
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Shows(*first, "Введите номер наиболее правдоподобной гипотезы"));
  const Screen* second = Find(screens, {"гипотеза 3 - экспоненциальное"}, first - &screens[0]);
  while (second != nullptr && Shows(*second, "Введите номер наиболее правдоподобной гипотезы"))
    second = Find(screens, {"гипотеза 3 - экспоненциальное"}, second - &screens[0] + 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Trimmed(second->Rows[0]), "     Для проверки предлагаются следующие гипотезы;");
  EXPECT_EQ(Trimmed(second->Rows[7]), "Введите номер новой гипотезы");
  EXPECT_FALSE(Shows(*second, "Таблица"));
  EXPECT_EQ(second->X, 1);
  EXPECT_EQ(second->Y, 9);

  std::size_t pictures = 0;
  for (const std::string& line : Lines(r.ScreenLog)) pictures += line.rfind("@graphics ", 0) == 0;
  EXPECT_EQ(pictures, 2u);
  EXPECT_TRUE(Dir.Exists("pictures/picture-002.png"));
  EXPECT_FALSE(Dir.Exists("pictures/picture-003.png"));

  // Picture 1: in the column at the middle of each bar the first lit pixel below the axis
  // frame's top (row 14) is the bar's top; worked out from the bar heights of the first
  // sample in window 2 (pixel columns 32..623, rows 14..175) under the world 1.5 hmax high.
  const GraphKit::Bitmap g = ProgramRun::ReadPngFile(Dir / "pictures/picture-001.png");
  ASSERT_EQ(g.Width, 640);
  ASSERT_EQ(g.Height, 200);
  const int middles[] = {180, 222, 264, 306, 349, 391, 433, 475};
  const int tops[] = {144, 144, 68, 114, 83, 129, 175, 160};
  for (int j = 0; j < 8; ++j) {
    int y = 15;
    while (y < 200 && !g.Get(middles[j], y)) ++y;
    EXPECT_EQ(y, tops[j]) << "bar " << j + 1;
  }
}

struct PassAnswer {
  const char* Typed;
  bool NewPass;
};

TEST_F(Lab3Run, OnlyOneStartsANewPass) {
  const std::string SizePrompt = "Введите требуемое число реализаций  n  (20< n <200) ";
  const std::string Closing = "    В Ы П О Л Н Е Н И Е    Р А Б О Т Ы    З А К О Н Ч Е Н О";
  // Variant 1, 21 values, the uniform hypothesis, no other; then the answer.
  const std::string pass = "\n1\n21\n\n\n\n\n\n\n2\n\n0\n";
  for (const PassAnswer& a :
       {PassAnswer{"1", true}, PassAnswer{"1.0", true}, PassAnswer{"1e0", true},
        PassAnswer{"0", false}, PassAnswer{"2", false}, PassAnswer{"0.5", false},
        PassAnswer{"-1", false}}) {
    SCOPED_TRACE(a.Typed);
    const ProgramRun::Result r = Run(pass + a.Typed + "\n" + (a.NewPass ? "" : "\n"));
    const std::vector<std::string> lines = Lines(r.Output);
    std::size_t prompts = 0, closings = 0;
    for (const std::string& l : lines) {
      prompts += l == SizePrompt;
      closings += l == Closing;
    }
    EXPECT_EQ(prompts, a.NewPass ? 2u : 1u);
    EXPECT_EQ(closings, a.NewPass ? 0u : 1u);
    // A new pass waits for its size when the typed keys run out; the closing screen ends at 0.
    EXPECT_EQ(r.ExitCode, a.NewPass ? 1 : 0);
    EXPECT_EQ(r.Errors.find("Sanitizer"), std::string::npos) << r.Errors;
  }
}

std::string SampleLine(const std::string& output) {
  for (const std::string& l : Lines(output))
    if (l.rfind("Смоделирована выборка", 0) == 0) return l;
  return {};
}

TEST_F(Lab3Run, ANewClockGivesANewSampleOfTheSameLaw) {
  const std::string keys = "\n14\n30\n";
  const std::string first = SampleLine(Run(keys, "10:20:30.40").Output);
  const std::string again = SampleLine(Run(keys, "10:20:30.40").Output);
  const std::string other = SampleLine(Run(keys, "10:20:30.41").Output);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // Variant 14 is exponential from 0.8: no value below it.
  const std::string values = other.substr(other.find(':') + 1);
  ASSERT_EQ(values.size(), 30u * 8);
  for (std::size_t at = 0; at < values.size(); at += 8)
    EXPECT_GE(std::stod(values.substr(at, 8)), 0.8) << values.substr(at, 8);
}

TEST_F(Lab3Run, TheEndOfTheTypedKeysAtEveryKindOfWait) {
  // Input ends at the title's Enter, in the middle of rubbish at the variant, at a wait for
  // Enter, inside the picture and at a hypothesis: the program says so and ends with code 1.
  for (const char* keys : {"", "x", "\nabc\n", "\n3\n25\n\n\n\n\n", "\n3\n25\n\n\n\n\nq\n"}) {
    SCOPED_TRACE(keys);
    const ProgramRun::Result r = Run(keys);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_NE(r.Errors, "");
    EXPECT_EQ(r.Errors.find("Sanitizer"), std::string::npos) << r.Errors;
  }
}

}  // namespace

namespace {

// PROBLAB_PICTURES names a folder that is made when it is missing (one level, with a line
// saying so); a picture that cannot be saved is said once, with the system's reason.
TEST_F(Lab3Run, APictureFolderIsMadeOrWhyNotIsSaid) {
  Dir.Write("file", "");
  const struct {
    const char* Folder;
    const char* Errors;
    bool Saved;
  } cases[] = {
      {"new", "problab: создан каталог для рисунков new\n", true},
      {"missing/new",
       "problab: не удается сохранить рисунок missing/new/picture-001.png: No such file or "
       "directory\n",
       false},
      {"file/new",
       "problab: не удается сохранить рисунок file/new/picture-001.png: Not a directory\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Folder);
    setenv("PROBLAB_PICTURES", c.Folder, 1);
    const ProgramRun::Result r = Run(ProgramRun::Expected("lab3", "full_run.keys"));
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Errors, c.Errors);
    EXPECT_EQ(fs::exists(Dir / c.Folder / "picture-002.png"), c.Saved);
  }
}

// Without libpng (the library's file hidden in a mount namespace of the run) the reason said is
// the library, not the folder.
TEST_F(Lab3Run, APictureNotSavedForWantOfLibpngSaysSo) {
  if (geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0)
    GTEST_SKIP() << "skipped: a mount namespace needs root and unshare";
  Dir.Write("keys", ProgramRun::Expected("lab3", "full_run.keys"));
  const std::string cmd =
      "cd '" + Dir.Path.string() +
      "' && lib=$(ldconfig -p | sed -n 's/.*libpng16\\.so\\.16 .*=> //p' | head -n 1) && "
      "[ -n \"$lib\" ] && LC_ALL=C.UTF-8 PROBLAB_CLOCK=" +
      ProgramRun::DefaultClock +
      " PROBLAB_PICTURES=new unshare -m sh -c 'mount --bind /dev/null \"$(readlink -f \"$1\")\" "
      "&& exec \"$2\"' sh \"$lib\" '" +
      ProgramRun::Binary("lab3") + "' < keys > out 2> err";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(Dir.Read("err"),
            "problab: создан каталог для рисунков new\n"
            "problab: не удается сохранить рисунок new/picture-001.png: не загружается "
            "библиотека libpng16.so.16\n");
  EXPECT_TRUE(fs::is_empty(Dir / "new"));
}

}  // namespace
