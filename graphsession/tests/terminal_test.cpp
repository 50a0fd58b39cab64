// A picture in a real terminal (tmux, the text presenter): it is drawn anew for the new size
// after a resize and comes back after Ctrl-Z and fg, and leaving it gives back the text screen
// and the terminal's modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testsupport/tmux_terminal.h"

namespace {

using namespace TmuxTerminal;

// Characters, not bytes: the braille cells are three bytes each in UTF-8.
std::size_t Width(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool Contains(const std::vector<std::string>& rows, const std::string& text) {
  return std::any_of(rows.begin(), rows.end(),
                     [&](const std::string& r) { return r.find(text) != std::string::npos; });
}

std::string Screen(Terminal& t) {
  std::string all;
  for (const auto& row : t.Capture()) all += row + "\n";
  return all;
}

TEST(PictureInTerminal, FollowsAResizeAndComesBackAfterCtrlZ) {
  SKIP_WITHOUT_TMUX();
  Terminal t(24, "picture");
  auto alternate = [&] { return t.Run("display -p -t t '#{alternate_on}'") == "1\n"; };
  t.Start(std::string("PROBLAB_GRAPHICS=text '") + PROBLAB_BIN_DIR + "/graphkit_demo' bar");
  ASSERT_TRUE(WaitFor([&] { return Contains(t.Capture(), "A BAR CHART") && alternate(); }));
  const std::size_t small = Width(t.Capture().at(0));

  t.Run("resize-window -t t -x 120 -y 40");
  EXPECT_TRUE(WaitFor([&] {
    const auto shown = t.Capture();
    return shown.size() == 40 && Width(shown.at(0)) > small && Contains(shown, "A BAR CHART");
  }));

  t.Keys("C-z");
  ASSERT_TRUE(WaitFor([&] { return Contains(t.Capture(), "Stopped"); }));
  // The shell went on with the started command list when the job stopped: the command line of
  // fg takes the exit code and the modes when the demo has ended.
  t.Type("fg; echo $? > end.rc; stty -g > end.part; mv end.part end");
  EXPECT_TRUE(WaitFor([&] { return Contains(t.Capture(), "A BAR CHART") && alternate(); }))
      << Screen(t);

  t.Keys("Enter");
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(t.Dir / "end"); })) << Screen(t);
  EXPECT_EQ(ProgramRun::ReadAll(t.Dir / "end.rc"), "0\n");
  EXPECT_EQ(ProgramRun::ReadAll(t.Dir / "end"), ProgramRun::ReadAll(t.Dir / "before"));
  EXPECT_FALSE(alternate());
  EXPECT_TRUE(Contains(t.Capture(), "Back from the bar chart."));
}

// A window shrunk below the least size shows the size line in place of the picture, and the
// picture comes back when it grows; a key typed at the line waits for the picture.
TEST(PictureInTerminal, ASmallWindowShowsTheSizeLineInPlaceOfThePicture) {
  SKIP_WITHOUT_TMUX();
  Terminal t(24, "picture-small");
  t.Start(std::string("PROBLAB_GRAPHICS=text '") + PROBLAB_BIN_DIR + "/graphkit_demo' bar");
  ASSERT_TRUE(WaitFor([&] { return Contains(t.Capture(), "A BAR CHART"); }));
  const std::string note = "Нужно окно не меньше 80 x 24, сейчас 60 x 18";
  t.Run("resize-window -t t -x 60 -y 18");
  ASSERT_TRUE(WaitFor([&] { return Contains(t.Capture(), note); })) << Screen(t);
  EXPECT_FALSE(Contains(t.Capture(), "A BAR CHART"));

  t.Run("resize-window -t t -x 80 -y 24");
  ASSERT_TRUE(WaitFor([&] { return Contains(t.Capture(), "A BAR CHART"); })) << Screen(t);
  EXPECT_FALSE(Contains(t.Capture(), "Нужно окно"));

  t.Run("resize-window -t t -x 60 -y 18");
  ASSERT_TRUE(WaitFor([&] { return Contains(t.Capture(), note); })) << Screen(t);
  t.Keys("Enter");
  // Held, not lost: the picture does not end while its window is too small.
  EXPECT_FALSE(WaitFor([&] { return Contains(t.Capture(), "Back from the bar chart."); }, 500));
  EXPECT_TRUE(Contains(t.Capture(), note));
  t.Run("resize-window -t t -x 80 -y 24");
  EXPECT_TRUE(WaitFor([&] { return Contains(t.Capture(), "Back from the bar chart."); }))
      << Screen(t);
  EXPECT_EQ(t.Rc(), "0");
  EXPECT_TRUE(t.ModesKept());
}

}  // namespace

namespace {

// A picture that cannot be saved is said after the terminal is given back, below the last
// screen, never over the picture or in the middle of the text screen.
TEST(PictureInTerminal, AWarningWaitsUntilTheTerminalIsGivenBack) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  Terminal t(24, "picture-warning", 100);
  t.Start(std::string("PROBLAB_GRAPHICS=text PROBLAB_PICTURES=missing/new '") + PROBLAB_BIN_DIR +
          "/graphkit_demo' bar");
  ASSERT_TRUE(WaitFor([&] { return Contains(t.Capture(), "A BAR CHART"); }));
  EXPECT_FALSE(Contains(t.Capture(), "problab"));
  t.Keys("Enter");
  EXPECT_EQ(t.Rc(), "0");
  const std::string warning =
      "problab: не удается сохранить рисунок missing/new/picture-001.png: No such file or "
      "directory";
  ASSERT_TRUE(WaitFor([&] { return Contains(t.Capture(), warning); })) << Screen(t);
  const auto shown = t.Capture();
  const auto back = std::find_if(shown.begin(), shown.end(), [](const std::string& r) {
    return r.find("Back from the bar chart.") != std::string::npos;
  });
  ASSERT_NE(back, shown.end());
  EXPECT_EQ(back->find("Back from"), 0u);  // nothing written before it on its row
  const auto said = std::find(shown.begin(), shown.end(), warning);
  EXPECT_GT(said, back);
  EXPECT_TRUE(t.ModesKept());
}

}  // namespace
