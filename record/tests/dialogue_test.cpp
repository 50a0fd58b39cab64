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

// An answer the program wiped (a figure out of range) is still on the page, before the screen
// that no longer shows it; one the screen shows, and text that was no answer, are not repeated.
TEST(Dialogue, AnAnswerWipedFromTheScreenStaysOnThePage) {
  Record::Dialogue d({"lab6", "Работа 6", "1.0.0", "2026-12-30 09:15:02", "09:15:02.41", false});
  const auto type = [&](std::string_view keys, std::string_view screen) {
    for (char c : keys) {
      d.ScreenAtKey(Screen(screen), Columns, false, false);
      d.KeyByte(static_cast<uint8_t>(c));
    }
  };
  d.Write("n =>\r\n"_cp866);
  d.ScreenAtKey(Screen("n =>"_cp866), Columns, true, true);
  d.KeyByte('4');
  type("x\b9\r", "n => 4");
  d.Write("49\r\nпусто\r\n"_cp866);  // the echo, and a line the program wrote over at once
  d.ScreenAtKey(Screen("n =>   от 50"_cp866), Columns, true, false);  // 49 wiped
  d.KeyByte('5');
  type("0\r", "n => 5");
  d.Write("50\r\n"_cp866);
  d.ScreenAtKey(Screen("n => 50 итог"_cp866), Columns, true, false);  // 50 shown
  const std::string body = Body(d);
  EXPECT_NE(body.find("<pre>\n49\n</pre>\n<pre class=\"screen\">n =&gt;   от 50\n"),
            std::string::npos)
      << body;
  EXPECT_EQ(body.find("пусто"), std::string::npos) << body;
  EXPECT_EQ(body.find("<pre>\n50\n"), std::string::npos) << body;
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
