// Work 1 on a real terminal (tmux): a series that a slip of a zero has made two thousand million
// trials long shows its share done while it runs, and Ctrl-C during it gives the terminal back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testsupport/tmux_terminal.h"

namespace {

using namespace TmuxTerminal;

bool Shows(Terminal& t, const std::string& start) {
  const auto rows = t.Capture();
  return std::any_of(rows.begin(), rows.end(),
                     [&](const std::string& row) { return row.rfind(start, 0) == 0; });
}

TEST(Lab1OnATerminal, ALongSeriesShowsItsShareAndCtrlCEndsIt) {
  SKIP_WITHOUT_TMUX();
  Terminal t(24, "lab1-series");
  // lab1 dies of the signal, as it should; a subshell that traps it writes the status.
  t.Start("(trap true INT; '" + std::string(PROBLAB_BIN_DIR) + "/lab1'; echo $? > rc2)");
  for (const char* answer : {"317", "12", "1", "2000000000"}) t.Type(answer);
  ASSERT_TRUE(WaitFor([&] { return Shows(t, "Проводится серия испытаний элемента"); }));
  const bool share = WaitFor([&] { return Shows(t, "Проведено испытаний"); }, 3000);
  // A series that is over within the wait may have had nothing to show.
  if (!Shows(t, "Испытания закончены")) {
    EXPECT_TRUE(share);
  }
  t.Keys("C-c");
  EXPECT_TRUE(WaitFor([&] { return RTrim(ProgramRun::ReadAll(t.Dir / "rc2")) == "130\n"; }));
  EXPECT_EQ(t.Rc(), "0");
  EXPECT_TRUE(t.ModesKept());
  EXPECT_TRUE(WaitFor([&] { return t.Capture().back() == "$"; }));
}

}  // namespace
