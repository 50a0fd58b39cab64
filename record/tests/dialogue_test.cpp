// What the page shows of a work: its flowing text when it writes line by line, the screen at a
// key when it placed its text, a screen only when it changed, a rule where it was cleared.
#include "record/dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/cp866.h"

namespace {

constexpr int Columns = 80;

// A screen of 3 rows with text at the start of its first row.
std::string Screen(std::string_view cp866) {
  std::string cells(3 * Columns, ' ');
  cells.replace(0, cp866.size(), cp866);
  return cells;
}

std::string Body(Record::Dialogue& d) {
  const std::string page = d.TakePage();
  return page.substr(page.find("<pre>\n"));
}

TEST(Dialogue, FlowingTextIsShownAndPlacedTextByItsScreen) {
  Record::Dialogue d({"lab5", "Работа 5", "1.0.0", "2026-12-30 09:15:02", "09:15:02.41", true});
  d.Write("Введите n\r\n"_cp866);
  d.ScreenAtKey(Screen("Введите n"_cp866), Columns, false, false);  // a line program's key
  d.Write("меню\r\n"_cp866);
  d.ScreenAtKey(Screen("\x18 меню"_cp866), Columns, true, true);  // the menu drawn
  d.Write("меню\r\n"_cp866);
  d.ScreenAtKey(Screen("\x18 меню"_cp866), Columns, true, false);  // drawn again, the same
  d.ScreenAtKey(Screen("\x18 итог"_cp866), Columns, true, false);
  EXPECT_EQ(Body(d),
            "<pre>\nВведите n\n</pre>\n<hr class=\"cleared\">\n<pre class=\"screen\">↑ меню\n"
            "</pre>\n<pre>\n</pre>\n<pre class=\"screen\">↑ итог\n</pre>\n<pre>\n");
  EXPECT_EQ(d.TakeScreens(), "[Экран 1, после очистки]\n↑ меню\n[Экран 2]\n↑ итог\n");
  EXPECT_EQ(d.TakeTranscript(), "Введите n\nменю\nменю\n");
}

TEST(Dialogue, ThePageEndsWithEveryClockAndWhatReproducesThem) {
  Record::Dialogue d({"lab5", "Работа 5", "1.0.0", "2026-12-30 09:15:02", "09:15:02.41", false});
  d.KeyByte('1');
  d.KeyByte(0);  // an extended key: two bytes, one key
  d.KeyByte(72);
  d.NoteClock("09:16:40.07");
  const std::string tail = d.PageTail(Record::EndingComplete);
  EXPECT_NE(tail.find("<td>09:15:02.41</td><td>в начале работы</td>"), std::string::npos) << tail;
  EXPECT_NE(tail.find("<td>09:16:40.07</td><td>после клавиши 2</td>"), std::string::npos) << tail;
  EXPECT_NE(tail.find("одной установкой PROBLAB_CLOCK их не повторить"), std::string::npos);
  EXPECT_NE(d.TakePage().find("прочитаны у системы"), std::string::npos);
}

}  // namespace
