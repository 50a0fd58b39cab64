// The terminal model of the random-input test: what output leaves of the cursor, the alternate
// screen, the scroll region and the colours, however the output is cut into pieces.
#include "fuzz/terminal_modes.h"

#include <gtest/gtest.h>

#include <string>

namespace Fuzz {
namespace {

TEST(TerminalModes, TellsWhatOutputLeavesOfTheTerminal) {
  const struct {
    const char* Name;
    std::string Output;
    std::string Left;
  } cases[] = {
      {"nothing written", "", ""},
      {"text and moves", "abc\x1b[5;7H\x1b[2J\x1b[K\r\n", ""},
      {"cursor hidden", "\x1b[?25l", "cursor hidden"},
      {"cursor hidden and shown", "\x1b[?25l\x1b[?25h", ""},
      {"alternate screen", "\x1b[?1049h", "alternate screen on"},
      {"alternate screen left", "\x1b[?1049h\x1b[?1049l", ""},
      {"two modes at once", "\x1b[?25;1049l\x1b[?1049;25h", "alternate screen on"},
      {"scroll region", "\x1b[3;20r", "scroll region 3..20"},
      {"scroll region to the last row", "\x1b[1;24r", ""},
      {"scroll region reset", "\x1b[3;20r\x1b[r", ""},
      {"colours", "\x1b[1;33;44m", "colours not reset"},
      {"colours reset", "\x1b[1;33;44mx\x1b[m", ""},
      {"colours back to the defaults", "\x1b[31;42;7m\x1b[39;49;27m", ""},
      {"256 colours and reset", "\x1b[38;5;1m\x1b[0m", ""},
      {"a 256-colour number is no rendition", "\x1b[38;5;1m\x1b[39m", ""},
      {"a full reset",
       "\x1b[?25l\x1b[?1049h\x1b[3;9r\x1b[31m\x1b"
       "c",
       ""},
      {"sequences inside a picture are data", "\x1bPq#0\x1b[?25l\x1b\\", ""},
      {"an OSC ends at BEL", "\x1b]0;title\x07\x1b[?25l", "cursor hidden"},
      {"a kitty reply inside APC", "\x1b_Gi=31;\x1b[?1049h\x1b\\", ""},
      {"all four", "\x1b[?25l\x1b[?1049h\x1b[2;5r\x1b[7m",
       "cursor hidden, alternate screen on, scroll region 2..5, colours not reset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TerminalModes whole;
    whole.Feed(c.Output);
    EXPECT_EQ(whole.Left(), c.Left);
    // Byte by byte: a sequence split between two reads.
    TerminalModes pieces;
    for (char b : c.Output) pieces.Feed(std::string_view(&b, 1));
    EXPECT_EQ(pieces.Left(), c.Left);
  }
}

}  // namespace
}  // namespace Fuzz
