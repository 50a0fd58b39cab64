// The field editor on a real terminal (tmux), where its beep can pause: a pasted line of
// rubbish is refused key by key without a pause for each key that is already waiting.
#include <gtest/gtest.h>

#include <string>

#include "testsupport/tmux_terminal.h"

namespace {

using namespace TmuxTerminal;

TEST(FieldEditorOnATerminal, PastedRubbishIsRefusedWithoutAPauseForEachKey) {
  SKIP_WITHOUT_TMUX();
  Terminal t(25, "beep");
  t.Start(std::string("PROBLAB_SCREEN_LOG=log '") + TEXTMENU_PROBE + "' edit 3 200");
  ASSERT_TRUE(WaitFor([&] { return t.Entries() >= 1; }));
  // 300 refused keys at 100 ms each would keep the editor busy for half a minute; the probe
  // is to be done within the few seconds that Rc waits.
  t.Run("send-keys -t t -l '" + std::string(300, 'x') + "'");
  t.Keys("Enter");
  t.Keys("q");
  EXPECT_EQ(t.Rc(), "0");
  EXPECT_TRUE(t.ModesKept());
}

}  // namespace
