// Work 6 on a real terminal (tmux): an interrupt, a termination or a hang-up at a prompt and
// while a picture is shown gives the terminal back: its modes as before and the picture left.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <string>

#include "testsupport/tmux_terminal.h"

namespace {

using namespace TmuxTerminal;

TEST(Lab6OnATerminal, ASignalGivesTheTerminalBack) {
  SKIP_WITHOUT_TMUX();
  struct Case {
    const char* Name;
    int Signal;
    bool AtPicture;  // else at the size prompt of task 1
  };
  const Case cases[] = {
      {"interrupt at the prompt", SIGINT, false},    {"interrupt at the picture", SIGINT, true},
      {"termination at the prompt", SIGTERM, false}, {"termination at the picture", SIGTERM, true},
      {"hang-up at the prompt", SIGHUP, false},      {"hang-up at the picture", SIGHUP, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Terminal t(24, "lab6-signal-" + std::to_string(c.Signal) + (c.AtPicture ? "p" : ""));
    // lab6 dies of the signal; a subshell that traps it writes the status.
    // Typed into the pane's shell: no single quotes, and the dollars for the inner shell.
    t.Start(
        "(trap true INT TERM HUP; sh -c \"echo \\$\\$ > pid; exec env PROBLAB_SCREEN_LOG=log "
        "PROBLAB_GRAPHICS=text " +
        std::string(PROBLAB_BIN_DIR) + "/lab6\"; echo $? > rc2)");
    ASSERT_TRUE(WaitFor([&] { return t.Entries() == 1; }));  // the title
    t.Keys("Enter");
    ASSERT_TRUE(WaitFor([&] { return t.Entries() == 2; }));  // the size prompt
    if (c.AtPicture) {
      t.Type("50");
      ASSERT_TRUE(WaitFor([&] {
        return ProgramRun::ReadAll(t.Dir / "log").find("@graphics") != std::string::npos;
      }));
      ASSERT_TRUE(WaitFor([&] { return t.Run("display -p -t t '#{alternate_on}'") == "1\n"; }));
    }
    const int pid = std::atoi(ProgramRun::ReadAll(t.Dir / "pid").c_str());
    ASSERT_GT(pid, 0);
    kill(pid, c.Signal);
    EXPECT_TRUE(WaitFor([&] {
      return RTrim(ProgramRun::ReadAll(t.Dir / "rc2")) == std::to_string(128 + c.Signal) + "\n";
    })) << ProgramRun::ReadAll(t.Dir / "rc2");
    EXPECT_EQ(t.Rc(), "0");
    EXPECT_TRUE(t.ModesKept());
    EXPECT_EQ(t.Run("display -p -t t '#{alternate_on}'"), "0\n");
  }
}

}  // namespace
