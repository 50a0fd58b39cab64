// The transcript: the stream's characters as lines, with what CR and Backspace let the next
// characters cover covered, and a picture's line of its own.
#include "record/transcript.h"

#include <gtest/gtest.h>

#include "runtime/cp866.h"

namespace {

TEST(Transcript, LinesAsTheStudentSawThem) {
  const struct {
    std::string Written;
    std::string Finished;
    const char* Open;
  } cases[] = {
      {std::string("Введите n\r\n"_cp866), "Введите n\n", ""},
      {"n = 5\b \b7\r\n", "n = 7\n", ""},  // a typed 5 erased, 7 typed instead
      {"\b\bab\a", "", "ab"},              // nothing to go back over; the bell is not written
      {"ab\b", "", "ab"},                  // Backspace alone erases nothing
      {"1\n2\n3", "1\n2\n", "3"},
      {"x = 1   \r\n   \r\n", "x = 1\n\n", ""},  // blanks at a line's end are not seen
      // A share done shown at the start of the line and erased before the results.
      {std::string("\rПроведено 50 %\r              \rИтог 3\r\n"_cp866), "Итог 3\n", ""},
      // A line longer than the screen goes on on the next row, as the screen wrapped it.
      {std::string(80, '7') + "-0.659", std::string(80, '7') + "\n", "-0.659"},
      // Control codes that are not acted on show as the screen's pictures: a help line's arrows.
      {"\x18-\x19 \x10\r\n", "↑-↓ ►\n", ""},
  };
  for (const auto& c : cases) {
    Record::Transcript t;
    t.Write(c.Written);
    EXPECT_EQ(t.TakeFinished(), c.Finished) << c.Written;
    EXPECT_EQ(t.OpenLine(), c.Open) << c.Written;
  }
}

TEST(Transcript, TextPlacedElsewhereBeginsALineOfItsOwn) {
  Record::Transcript t;
  t.Write("0.672");
  t.Break();  // the cursor moved: the words land apart from the figure, as on the screen
  t.Write("критическая"_cp866);
  t.Break();
  t.Break();  // a move with nothing written after the last one adds no empty line
  t.Write("точка"_cp866);
  EXPECT_EQ(t.TakeFinished(), "0.672\nкритическая\n");
  EXPECT_EQ(t.OpenLine(), "точка");
}

TEST(Transcript, APictureIsALineOfItsOwn) {
  Record::Transcript t;
  t.Write("Для гистограммы нажмите <ввод>"_cp866);
  t.AddLine(Record::PictureLine(1, "picture-001.png"));
  t.Write("дальше\r\n"_cp866);
  EXPECT_EQ(t.TakeFinished(),
            "Для гистограммы нажмите <ввод>\n[Рисунок 1: picture-001.png]\nдальше\n");
  t.AddLine(Record::PictureLine(2, "picture-002.png"));
  EXPECT_EQ(t.TakeFinished(), "[Рисунок 2: picture-002.png]\n");
  EXPECT_EQ(t.OpenLine(), "");
}

}  // namespace
