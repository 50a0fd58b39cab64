// The probe program in a real terminal (tmux): what the terminal shows is the virtual screen
// of the screen log, and the terminal modes are the same after every way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "testsupport/tmux_terminal.h"

namespace {

using namespace TmuxTerminal;

const std::string Probe = std::string("PROBLAB_SCREEN_LOG=log '") + CONSOLE_PROBE + "' ";

// The terminal shows these rows of the virtual screen (0-based), top to bottom.
bool Shows(Terminal& t, const std::vector<int>& rows) {
  return WaitFor([&] {
    const auto screen = t.LastScreen();
    const auto shown = t.Capture();
    if (screen.size() != 25 || shown.size() != rows.size()) return false;
    for (std::size_t y = 0; y < rows.size(); ++y)
      if (shown[y] != screen[rows[y]]) return false;
    return true;
  });
}

// The terminal shows rows [top, top + rows) of the virtual screen, top 0-based.
bool Shows(Terminal& t, int rows, int top) {
  std::vector<int> shown(rows);
  for (int y = 0; y < rows; ++y) shown[y] = top + y;
  return Shows(t, shown);
}

// Every row but the blank row 24, which a 24-row terminal leaves out.
std::vector<int> AllButRow24(int rows) {
  std::vector<int> shown;
  for (int y = 0; y < 25; ++y)
    if (rows == 25 || y != 23) shown.push_back(y);
  return shown;
}

TEST(Tmux, TerminalShowsTheVirtualScreen) {
  SKIP_WITHOUT_TMUX();
  for (const int rows : {25, 24}) {
    SCOPED_TRACE(rows);
    Terminal t(rows, "screen" + std::to_string(rows));
    t.Start(Probe + "screen");
    ASSERT_TRUE(WaitFor([&] { return t.Entries() == 1; }));
    EXPECT_TRUE(Shows(t, AllButRow24(rows)));
    t.Keys("Down Down");
    ASSERT_TRUE(WaitFor([&] { return t.Entries() == 3; }));
    EXPECT_TRUE(Shows(t, AllButRow24(rows)));
    t.Keys("s");  // a window scrolls
    ASSERT_TRUE(WaitFor([&] { return t.Entries() == 4; }));
    EXPECT_TRUE(Shows(t, AllButRow24(rows)));
    // Row 24 written, the cursor on row 25: no blank row is left, and a 24-row terminal shows
    // rows 2..25, those around the cursor.
    t.Keys("b");
    ASSERT_TRUE(WaitFor([&] { return t.Entries() == 5; }));
    EXPECT_TRUE(Shows(t, rows, 25 - rows));
    t.Keys("m");  // the cursor back on row 10, still among the rows shown: they stay
    ASSERT_TRUE(WaitFor([&] { return t.Entries() == 6; }));
    EXPECT_TRUE(Shows(t, rows, 25 - rows));
    const auto last = t.LastScreen();
    t.Keys("q");
    EXPECT_EQ(t.Rc(), "0");
    EXPECT_TRUE(t.ModesKept());
    // The last screen stays, the shell's prompt below it.
    ASSERT_TRUE(WaitFor([&] { return t.Capture().back() == "$"; }));
    const auto shown = t.Capture();
    EXPECT_EQ(shown[rows - 3], last[23]);
    EXPECT_EQ(shown[rows - 2], last[24]);
  }
}

// A key typed ahead after the cursor went to row 25 clears the screen and writes on row 1: a
// 24-row terminal shows the top rows again however soon after the last update that came.
TEST(Tmux, ClearedScreenIsShownFromTheTop) {
  SKIP_WITHOUT_TMUX();
  Terminal t(24, "clear");
  t.Start(Probe + "screen");
  ASSERT_TRUE(WaitFor([&] { return t.Entries() == 1; }));
  t.Keys("b c");
  ASSERT_TRUE(WaitFor([&] { return t.Entries() == 3; }));
  EXPECT_TRUE(Shows(t, 24, 0));
  EXPECT_EQ(t.Capture().at(0), "Экран очищен");
  t.Keys("q");
  EXPECT_EQ(t.Rc(), "0");
  EXPECT_TRUE(t.ModesKept());
}

// Lines written just before a long computation are on the terminal while it runs, not only
// when the program next waits for a key.
TEST(Tmux, LinesShowWhileTheProgramComputes) {
  SKIP_WITHOUT_TMUX();
  Terminal t(25, "busy");
  t.Start(Probe + "screen");
  ASSERT_TRUE(WaitFor([&] { return t.Entries() == 1; }));
  t.Keys("w");
  EXPECT_TRUE(WaitFor([&] { return t.Capture().at(1) == "Идёт расчёт"; }, 2500));
  EXPECT_EQ(t.Entries(), 1) << "the line must show before the program waits again";
  ASSERT_TRUE(WaitFor([&] { return t.Entries() == 2; }));
  t.Keys("q");
  EXPECT_EQ(t.Rc(), "0");
}

// Alt-] sends ESC ], the start of a terminal string that never ends: after a pause the keys
// typed are keys again.
TEST(Tmux, KeysAfterAnUnfinishedTerminalStringAreKeys) {
  SKIP_WITHOUT_TMUX();
  Terminal t(25, "altbracket");
  t.Start(Probe + "keys");
  ASSERT_TRUE(WaitFor([&] { return t.Entries() == 1; }));
  t.Keys("M-]");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  t.Keys("a");
  EXPECT_TRUE(WaitFor([&] {
    const auto shown = t.Capture();
    return std::find(shown.begin(), shown.end(), "k=97") != shown.end();
  }));
  t.Keys("q");
  EXPECT_EQ(t.Rc(), "0");
  EXPECT_TRUE(t.ModesKept());
}

TEST(Tmux, ModesComeBackAfterCtrlC) {
  SKIP_WITHOUT_TMUX();
  Terminal t(25, "ctrlc");
  // The probe dies of the signal, as it should; a subshell that traps it writes the status.
  t.Start("(trap true INT; " + Probe + "screen; echo $? > rc2)");
  ASSERT_TRUE(WaitFor([&] { return t.Entries() == 1; }));
  t.Keys("C-c");
  EXPECT_TRUE(WaitFor([&] { return RTrim(ProgramRun::ReadAll(t.Dir / "rc2")) == "130\n"; }));
  EXPECT_EQ(t.Rc(), "0");
  EXPECT_TRUE(t.ModesKept());
  EXPECT_TRUE(WaitFor([&] { return t.Capture().back() == "$"; }));
}

TEST(Tmux, EndOfInputEndsWithAMessage) {
  SKIP_WITHOUT_TMUX();
  Terminal t(24, "eof");
  t.Start("(printf 12; sleep 0.3) | " + Probe + "lines");
  EXPECT_EQ(t.Rc(), "1");
  EXPECT_TRUE(t.ModesKept());
  ASSERT_TRUE(WaitFor([&] { return t.Capture().back() == "$"; }));
  const auto shown = t.Capture();
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown[shown.size() - 3], "Ваш ответ: 12");
  EXPECT_EQ(shown[shown.size() - 2], "problab: стандартный ввод кончился");
}

TEST(Tmux, LineOrientedOutputGoesOnFromTheCursor) {
  SKIP_WITHOUT_TMUX();
  Terminal t(24, "lines");
  t.Type("echo before");
  t.Start(Probe + "lines");
  ASSERT_TRUE(WaitFor([&] { return t.Entries() == 1; }));
  t.Type("ok");
  EXPECT_EQ(t.Rc(), "0");
  EXPECT_TRUE(t.ModesKept());
  ASSERT_TRUE(WaitFor([&] { return t.Capture().back() == "$"; }));
  const auto shown = t.Capture();
  ASSERT_EQ(shown.size(), 24u);
  EXPECT_EQ(shown[0], "строка 10");
  EXPECT_EQ(shown[20], "строка 30");
  EXPECT_EQ(shown[21], "Ваш ответ: ok");
  EXPECT_EQ(shown[22], "ответ [ok]");
}

}  // namespace
