#include "runtime/cp866.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "testsupport/program_run.h"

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

// The codeset the C library gives a locale's name, a C or POSIX locale taken as UTF-8.
std::string LibraryCodeset(const char* name) {
  std::setlocale(LC_CTYPE, "C");
  std::setlocale(LC_CTYPE, name);
  const std::string cs = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, "C");
  return cs == "ANSI_X3.4-1968" ? "UTF-8" : cs;
}

// A name settles the codeset only where the C library, whatever is installed, gives that
// codeset too (C.UTF-8 is installed, ru_RU.UTF-8 mostly not); other names are left to it.
TEST(Cp866, ALocaleNameSettlesTheCodesetAsTheLibraryDoes) {
  struct Case {
    const char* Name;
    const char* Settled;
  };
  const Case cases[] = {{"", "UTF-8"},
                        {"C", "UTF-8"},
                        {"POSIX", "UTF-8"},
                        {"C.UTF-8", "UTF-8"},
                        {"C.utf8", "UTF-8"},
                        {"ru_RU.UTF-8", "UTF-8"},
                        {"ru_RU.Utf8@cyrillic", "UTF-8"},
                        {"ru_RU.KOI8-R", ""},
                        {"ru_RU", ""},
                        {"ru_RU@utf8", ""},
                        {"en_US.ISO-8859-1", ""},
                        {"/usr/lib/locale/C.utf8", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(Cp866::CodesetOfName(c.Name), c.Settled) << c.Name;
    if (*c.Settled != '\0' && *c.Name != '\0') {
      EXPECT_EQ(LibraryCodeset(c.Name), c.Settled) << c.Name;
    }
  }
}

// A locale of another codeset installed under a UTF-8 name is refused, so the name still
// settles UTF-8; under its own name the same locale is KOI8-R.
TEST(Cp866, AMisnamedLocaleIsRefusedByTheLibrary) {
  const ProgramRun::ScratchDir scratch;
  const std::string locales =
      ProgramRun::MadeLocales(scratch, {{"xx_XX.UTF-8", "KOI8-R"}, {"xx_XX.KOI8-R", "KOI8-R"}});
  if (locales.empty())
    GTEST_SKIP() << "skipped: no KOI8-R locale could be made (Debian package locales)";
  setenv("LOCPATH", locales.c_str(), 1);
  EXPECT_EQ(LibraryCodeset("xx_XX.KOI8-R"), "KOI8-R");
  EXPECT_EQ(LibraryCodeset("xx_XX.UTF-8"), "UTF-8");
  EXPECT_EQ(Cp866::CodesetOfName("xx_XX.UTF-8"), "UTF-8");
  unsetenv("LOCPATH");
}

}  // namespace
