// A replay against its record: the first differing line is named, a picture is compared where
// both transcripts mark it, and a record that broke off is confirmed as far as it goes.
#include "record/comparison.h"

#include <gtest/gtest.h>

#include <string>

#include "record/transcript.h"

namespace {

using Record::Compare;

bool AllSame(int, const std::string&) {
  return true;
}

TEST(Comparison, NamesTheFirstDifferingLine) {
  const std::string recorded = "Введите n\n50\nСреднее = 3.125\nДисперсия = 1.5\n";
  EXPECT_FALSE(Compare(recorded, recorded, true, AllSame));

  const auto d =
      Compare(recorded, "Введите n\n50\nСреднее = 3.126\nДисперсия = 1.6\n", true, AllSame);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Line, 3);
  EXPECT_EQ(d->Recorded, "Среднее = 3.125");
  EXPECT_EQ(d->Replayed, "Среднее = 3.126");
  EXPECT_TRUE(d->Picture.empty());
}

TEST(Comparison, ALineMoreOrLessIsADifference) {
  const std::string recorded = "a\nb\n";
  const auto longer = Compare(recorded, "a\nb\nc\n", true, AllSame);
  ASSERT_TRUE(longer);
  EXPECT_EQ(longer->Line, 3);
  EXPECT_FALSE(longer->Recorded);
  EXPECT_EQ(longer->Replayed, "c");

  const auto shorter = Compare(recorded, "a\n", true, AllSame);
  ASSERT_TRUE(shorter);
  EXPECT_EQ(shorter->Line, 2);
  EXPECT_FALSE(shorter->Replayed);

  const auto noLineEnd = Compare(recorded, "a\nb", true, AllSame);
  ASSERT_TRUE(noLineEnd);
  EXPECT_EQ(noLineEnd->Line, 2);
}

TEST(Comparison, ARecordThatBrokeOffIsComparedAsFarAsItGoes) {
  // Cut in the middle of its last line: the replay writes that line whole, and goes on.
  EXPECT_FALSE(Compare("a\nРабо", "a\nРабота идёт\nконец\n", false, AllSame));
  const auto d = Compare("a\nРабу", "a\nРабота идёт\n", false, AllSame);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Line, 2);
  // A complete record is not a prefix of anything.
  EXPECT_TRUE(Compare("a\nРабо", "a\nРабота идёт\n", true, AllSame));
}

TEST(Comparison, APictureIsComparedAtItsMarkingLine) {
  const std::string text = "x\n" + Record::PictureLine(1, "picture-001.png") + "\n" +
                           Record::PictureLine(2, "picture-002.png") + "\ny\n";
  int asked = 0;
  const auto d = Compare(text, text, true, [&](int number, const std::string& name) {
    ++asked;
    EXPECT_EQ(name, "picture-00" + std::to_string(number) + ".png");
    return number != 2;
  });
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Line, 3);
  EXPECT_EQ(d->Picture, "picture-002.png");
  EXPECT_EQ(asked, 2);

  int number = 0;
  std::string name;
  EXPECT_TRUE(Record::ParsePictureLine("[Рисунок 12: picture-012.png]", number, name));
  EXPECT_EQ(number, 12);
  EXPECT_EQ(name, "picture-012.png");
  EXPECT_FALSE(Record::ParsePictureLine("[Рисунок : picture-012.png]", number, name));
  EXPECT_FALSE(Record::ParsePictureLine("Рисунок 1: picture-001.png", number, name));
}

}  // namespace
