#include "console/glyphs.h"

#include <gtest/gtest.h>

#include "runtime/cp866.h"

namespace {

TEST(Glyphs, LegacyCodesetOutput) {
  // KOI8-R, whether or not such a locale is installed: the table the terminal and the stream
  // would write with, and the run time's converter agree.
  const Glyphs::Table koi8 = Glyphs::ForCodeset("KOI8-R");
  EXPECT_EQ(koi8[0x84], "\xe4");  // "Д"
  EXPECT_EQ(koi8[0xEF], "\xd1");  // "я"
  EXPECT_EQ(koi8[0xCD], "\xa0");  // "═"
  EXPECT_EQ(koi8[0xB0], "\x90");  // "░"
  EXPECT_EQ(koi8['A'], "A");
  EXPECT_EQ(koi8[0xF2], "?");  // "Є" is not in KOI8-R
  EXPECT_EQ(koi8[0x01], "?");  // nor the picture of code 1
  EXPECT_EQ(Cp866::Convert("Дя═░"_cp866, "CP866", "KOI8-R"), "\xe4\xd1\xa0\x90");
  // CP866 itself passes through.
  EXPECT_EQ(Glyphs::ForCodeset("CP866")[0x84], "\x84");
}

TEST(Glyphs, PicturesOfControlCodes) {
  const Glyphs::Table& utf8 = Glyphs::Utf8();
  EXPECT_EQ(utf8[0], " ");
  EXPECT_EQ(utf8[1], "☺");
  EXPECT_EQ(utf8[0x1B], "←");
  EXPECT_EQ(utf8[0x7F], "⌂");
  EXPECT_EQ(utf8[0xDB], "█");
  for (int c = 0; c < 256; ++c) EXPECT_EQ(utf8[c].find_first_of("\x1b\r\n\a\b"), std::string::npos);
}

}  // namespace
