// Work 5 on a real terminal (tmux) smaller than it needs: one line says so and the work waits,
// with the keys typed meanwhile kept; grown to 80 x 24 it shows its screens whole, the menu's
// help line on row 25 included.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testsupport/tmux_terminal.h"

namespace {

using namespace TmuxTerminal;

bool Shows(Terminal& t, const std::string& text) {
  const auto rows = t.Capture();
  return std::any_of(rows.begin(), rows.end(),
                     [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

TEST(Lab5OnATerminal, WaitsForTheWindowToGrowThenShowsTheMenuWhole) {
  SKIP_WITHOUT_TMUX();
  Terminal t(18, "lab5-small", 60);
  // Ctrl-C ends the work; a subshell that traps it writes the status.
  t.Start("(trap true INT; PROBLAB_SCREEN_LOG=log '" + std::string(PROBLAB_BIN_DIR) +
          "/lab5'; echo $? > rc2)");
  const std::string note = "Нужно окно не меньше 80 x 24, сейчас 60 x 18";
  ASSERT_TRUE(WaitFor([&] { return Shows(t, note); }));
  const auto small = t.Capture();
  const auto row =
      std::find_if(small.begin(), small.end(), [&](const std::string& r) { return !r.empty(); });
  // One line, in the middle of the window, and nothing else on it.
  EXPECT_EQ(row - small.begin(), 8);
  EXPECT_EQ(*row, std::string((60 - 44) / 2, ' ') + note);
  EXPECT_EQ(std::count_if(small.begin(), small.end(), [](auto& r) { return !r.empty(); }), 1);
  EXPECT_EQ(t.Entries(), 0);  // the work has not taken a key

  t.Keys("Enter");  // typed at the note: kept for the title screen
  t.Run("resize-window -t t -x 70 -y 24");
  ASSERT_TRUE(WaitFor([&] { return Shows(t, "сейчас 70 x 24"); }));
  EXPECT_EQ(t.Entries(), 0);

  t.Run("resize-window -t t -x 80 -y 24");
  ASSERT_TRUE(WaitFor([&] { return Shows(t, "Ваши возможности"); }));
  EXPECT_FALSE(Shows(t, "Нужно окно"));
  ASSERT_TRUE(WaitFor([&] { return t.Entries() == 2; }));
  // Every row of the menu but its blank seventh is on the terminal, the help line last.
  ASSERT_TRUE(WaitFor([&] {
    auto screen = t.LastScreen();
    if (screen.size() != 25) return false;
    screen.erase(screen.begin() + 6);
    return t.Capture() == screen;
  }));
  EXPECT_NE(t.Capture().back().find("Используйте стрелки"), std::string::npos);
  t.Keys("C-c");
  EXPECT_TRUE(WaitFor([&] { return RTrim(ProgramRun::ReadAll(t.Dir / "rc2")) == "130\n"; }));
  EXPECT_EQ(t.Rc(), "0");
  EXPECT_TRUE(t.ModesKept());
}

}  // namespace
