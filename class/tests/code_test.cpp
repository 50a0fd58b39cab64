// The personal codes: their printed form and the randomness behind it, what a typed code may
// hold, and the yescrypt hashes they are kept as.
#include "class/code.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "class/roster.h"
#include "runtime/cp866.h"

namespace {

// Draws 2000 codes and checks the form of each, that none repeats, and that the ten digits come
// about equally often.
TEST(Code, IsSixteenDigitsInFourGroupsAndNeverRepeats) {
  const std::regex form("[0-9]{4}-[0-9]{4}-[0-9]{4}-[0-9]{4}");
  std::set<std::string> seen;
  int digitCounts[10] = {};
  for (int i = 0; i < 2000; ++i) {
    const std::string code = Class::NewCode();
    ASSERT_TRUE(std::regex_match(code, form)) << code;
    seen.insert(code);
    for (const char c : code)
      if (c != '-') ++digitCounts[c - '0'];
  }
  // A repeat would leave the set smaller than the number of draws.
  EXPECT_EQ(seen.size(), 2000u);
  // 32000 digits: each of the ten is drawn about 3200 times (a fixed draw would show here).
  for (const int n : digitCounts) {
    // The standard deviation of such a count is about 54 (the root of 32000 * 0.1 * 0.9), so both
    // bounds lie more than five deviations away and chance hardly ever breaks them.
    EXPECT_GT(n, 2900);
    EXPECT_LT(n, 3500);
  }
}

// Sixteen ASCII digits are a code wherever dashes and spaces fall among them; a digit less or
// more, a letter, a tab or digits of another script make it none.
TEST(Code, TypedFormsTakeDashesAndSpacesOnly) {
  struct Case {
    const char* Typed;
    const char* Digits;  // nullptr: not a code
  };
  const Case cases[] = {
      {"1234-5678-9012-3456", "1234567890123456"},
      {"1234567890123456", "1234567890123456"},
      {"1234 5678 9012 3456", "1234567890123456"},
      {" 1234-5678 9012-3456 ", "1234567890123456"},
      {"1234-5678-9012-345", nullptr},
      {"1234-5678-9012-34567", nullptr},
      {"1234-5678-9012-345x", nullptr},
      {"1234\t5678-9012-3456", nullptr},
      {"", nullptr},
      {"١٢٣٤-5678-9012-3456", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    const auto digits = Class::CodeDigitsOf(c.Typed);
    if (c.Digits == nullptr)
      EXPECT_FALSE(digits.has_value());
    else
      EXPECT_EQ(digits.value_or("none"), c.Digits);
  }
}

TEST(Code, HashIsYescryptWithItsOwnSaltAndMatchesOnlyItsCode) {
  const std::string code = Class::NewCode();
  const std::string hash = Class::HashCode(code);
  EXPECT_EQ(hash.rfind("$y$", 0), 0u) << hash;
  EXPECT_TRUE(Class::LooksLikeHash(hash));
  EXPECT_NE(Class::HashCode(code), hash) << "a fresh salt each time";
  EXPECT_TRUE(Class::CodeMatches(code, hash));
  std::string spaced = code;
  for (char& c : spaced)
    if (c == '-') c = ' ';
  EXPECT_TRUE(Class::CodeMatches(spaced, hash));
  std::string other = code;
  // The last digit becomes a different one, so the code keeps its form and is wrong in one place
  // only.
  other.back() = other.back() == '0' ? '1' : '0';
  EXPECT_FALSE(Class::CodeMatches(other, hash));
  EXPECT_FALSE(Class::CodeMatches("", hash));
  EXPECT_FALSE(Class::CodeMatches(code, ""));
  EXPECT_FALSE(Class::CodeMatches(code, "*"));
  // A hash that lost its last character must not match even the right code.
  EXPECT_FALSE(Class::CodeMatches(code, hash.substr(0, hash.size() - 1)));
}

// The name with quotes and a semicolon shows that only tabs and line ends divide the file, so such
// characters pass unescaped.
TEST(Roster, ReadsBackWhatItWritesAndRefusesADamagedFile) {
  Class::Roster roster;
  roster.TeacherHash = Class::HashCode(Class::NewCode());
  roster.Students.push_back({"s1", "Иванов Иван", Class::HashCode(Class::NewCode())});
  roster.Students.push_back({"s2", "Петрова \"Оля\"; мл.", Class::HashCode(Class::NewCode())});
  const std::string text = Class::FormatRoster(roster);
  std::string error;
  const auto back = Class::ParseRoster(text, error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(back->TeacherHash, roster.TeacherHash);
  ASSERT_EQ(back->Students.size(), 2u);
  EXPECT_EQ(back->Students[1].Name, roster.Students[1].Name);
  EXPECT_EQ(back->Students[1].Hash, roster.Students[1].Hash);

  // One valid hash goes into the damaged texts, so that each is refused for the flaw it is meant
  // to show and not for a bad hash elsewhere.
  const std::string hash = roster.TeacherHash;
  struct Case {
    std::string Text;
    const char* Says;
  };
  const Case cases[] = {
      {"", "нет заголовка"},
      {"problab class 2\nteacher\t" + hash + "\n", "строка 1: нет заголовка"},
      {"problab class 1\n", "нет кода преподавателя"},
      {"problab class 1\nteacher\tplain\n", "строка 2: непонятная строка"},
      {"problab class 1\nteacher\t" + hash + "\nstudent\t../x\t" + hash + "\tИмя\n",
       "строка 3: недопустимый идентификатор"},
      {"problab class 1\nteacher\t" + hash + "\nstudent\tx\t" + hash + "\tИмя\nstudent\tx\t" +
           hash + "\tИмя\n",
       "строка 4: идентификатор повторяется"},
      {"problab class 1\nteacher\t" + hash + "\nstudent\tx\tplain\tИмя\n",
       "строка 3: испорчен хеш"},
      {"problab class 1\nteacher\t" + hash + "\nstudent\tx\t" + hash + "\n",
       "строка 3: непонятная строка"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_FALSE(Class::ParseRoster(c.Text, error).has_value());
    // The reason comes in CP866 and the expected text is UTF-8, so it is converted before the
    // search.
    EXPECT_NE(Cp866::ToUtf8(error).find(c.Says), std::string::npos) << Cp866::ToUtf8(error);
  }
}

}  // namespace
