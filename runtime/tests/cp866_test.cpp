#include "runtime/cp866.h"

#include <gtest/gtest.h>

namespace {

std::string AllBytes() {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  return all;
}

TEST(Cp866, LiteralsAreCp866Bytes) {
  EXPECT_EQ("ЛАБ"_cp866, "\x8B\x80\x81");
  EXPECT_EQ("яЁё░╜"_cp866, "\xEF\xF0\xF1\xB0\xBD");
  EXPECT_EQ("x = 1"_cp866, "x = 1");
}

TEST(Cp866, EveryByteRoundTripsThroughUtf8AndAgreesWithIconv) {
  const std::string all = AllBytes();
  const std::string utf8 = Cp866::ToUtf8(all);
  EXPECT_EQ(Cp866::FromUtf8(utf8), all);
  // glibc's own table of the code page must say the same.
  EXPECT_EQ(Cp866::Convert(all, "CP866", "UTF-8"), utf8);
  EXPECT_EQ(Cp866::Convert(utf8, "UTF-8", "CP866"), all);
}

TEST(Cp866, ThroughKoi8rWhereBothHaveTheCharacter) {
  const std::string letters{
      "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё"_cp866};
  const std::string koi = Cp866::Convert(letters, "CP866", "KOI8-R");
  EXPECT_EQ(koi.size(), letters.size());
  EXPECT_EQ(static_cast<unsigned char>(koi[0]), 0xE1);  // А in KOI8-R
  EXPECT_EQ(Cp866::Convert(koi, "KOI8-R", "CP866"), letters);
  // Each byte alone: it comes back, or KOI8-R lacks it and it became "?".
  int lacking = 0;
  for (int c = 0; c < 256; ++c) {
    const std::string one(1, static_cast<char>(c));
    const std::string k = Cp866::Convert(one, "CP866", "KOI8-R");
    if (k == "?" && c != '?') {
      ++lacking;
      continue;
    }
    EXPECT_EQ(Cp866::Convert(k, "KOI8-R", "CP866"), one) << c;
  }
  EXPECT_GT(lacking, 0);  // "Ў", "№" and the double box lines are not in KOI8-R
}

// A character the target lacks is one "?", however many bytes it takes in UTF-8.
TEST(Cp866Test, ALackingUtf8CharacterIsOneQuestionMark) {
  EXPECT_EQ(Cp866::Convert("a\u20ACb\U0001F600c", "UTF-8", "KOI8-R"), "a?b?c");
  EXPECT_EQ(Cp866::Convert("a\xFF"
                           "b",
                           "UTF-8", "CP866"),
            "a?b");
}

TEST(Cp866, UndecodableUtf8BecomesQuestionMarks) {
  EXPECT_EQ(Cp866::FromUtf8("a\xff"
                            "b"),
            "a?b");
  EXPECT_EQ(Cp866::FromUtf8("\xd0"), "?");         // cut short
  EXPECT_EQ(Cp866::FromUtf8("€"), "?");            // not in CP866
  EXPECT_EQ(Cp866::FromUtf8("\xd0\x9b"), "\x8B");  // Л
}

}  // namespace
