#include "console/glyphs.h"

#include <gtest/gtest.h>

#include "runtime/cp866.h"

namespace Console {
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
  EXPECT_EQ(Cp866::Convert("Дя═░"_cp866, "CP866", "KOI8-R"), "\xe4\xd1\xa0\x90");
  // CP866 itself passes through.
  EXPECT_EQ(Glyphs::ForCodeset("CP866")[0x84], "\x84");
}

// What KOI8-R lacks of CP866 shows as a stand-in: the arrows of lab5's help line, the other
// pictures of control codes, the Ukrainian letters, the number sign. Nothing is left as "?".
TEST(Glyphs, StandInsForWhatKoi8RLacks) {
  const Glyphs::Table koi8 = Glyphs::ForCodeset("KOI8-R");
  for (int c = 1; c < 256; ++c) {
    if (c != '?') {
      EXPECT_NE(koi8[c], "?") << c;
    }
  }
  struct Case {
    uint8_t Cp866;
    const char* Koi8;
  };
  for (const Case& k :
       {Case{0x18, "^"}, Case{0x19, "v"}, Case{0x1A, ">"}, Case{0x1B, "<"}, Case{0x1E, "^"},
        Case{0x1F, "v"}, Case{0x10, ">"}, Case{0x11, "<"}, Case{0x01, "o"},
        Case{0x07, "\x95"} /* ∙ */, Case{0xF2, "\xe5"} /* Е */, Case{0xF3, "\xc5"} /* е */,
        Case{0xF4, "I"}, Case{0xF6, "\xf5"} /* У */, Case{0xFC, "N"}, Case{0xFD, "o"}})
    EXPECT_EQ(koi8[k.Cp866], k.Koi8) << int(k.Cp866);
  // The help line of lab5's field editor, as the console writes it.
  std::string line;
  for (const char c : "Используйте стрелки \x18-\x19 для передвижения"_cp866)
    line += koi8[static_cast<uint8_t>(c)];
  EXPECT_EQ(line,
            Cp866::Convert("Используйте стрелки ^-v для передвижения"_cp866, "CP866", "KOI8-R"));
  // A codeset without box drawing and blocks keeps the frames as frames.
  const Glyphs::Table cp1251 = Glyphs::ForCodeset("CP1251");
  std::string frame;
  for (const uint8_t c : {0xC9, 0xCD, 0xBB, 0xBA, 0xDA, 0xC4, 0xB3, 0xC5, 0xDB, 0xDF, 0xDC, 0xB0})
    frame += cp1251[c];
  EXPECT_EQ(frame, "+=+|+-|+#\"_:");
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
}  // namespace Console
