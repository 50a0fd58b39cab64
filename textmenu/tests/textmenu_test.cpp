// The text-menu unit through the probe program: the field editor's keys, the integer front
// end, the menu's bar, hot keys, wrap-around, Esc and the screen it gives back, and the key
// reader's codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/program_run.h"
#include "testsupport/screen_log.h"
#include "textmenu/text_menu.h"

namespace {

using ProgramRun::Result;

// Keys are the probe's whole standard input, so they must also cover the reads the probe does
// outside the call under test: one after it, and for the menu one before it.
Result Probe(const std::vector<std::string>& args, const std::string& keys) {
  return ProgramRun::RunSavingPictures(TEXTMENU_PROBE, args, keys);
}

// The last line of standard error: the probe's report.
std::string Report(const Result& r) {
  const auto lines = ProgramRun::Lines(r.Errors);
  // With nothing on standard error the result is an empty string, so a probe that stopped early
  // fails the comparison instead of reading past the list.
  return lines.empty() ? "" : lines.back();
}

const std::string Right = "\x1b[C", Left = "\x1b[D", Home = "\x1b[H", End = "\x1b[F",
                  Del = "\x1b[3~", Backspace = "\x7f", Up = "\x1b[A", Down = "\x1b[B";

struct EditCase {
  const char* Name;
  int Width;
  std::string Text, Keys, Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase; failures then show the case's name.
void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.Name;
}

class FieldEditor : public testing::TestWithParam<EditCase> {};

TEST_P(FieldEditor, EditsTheTextAndShowsItInTheField) {
  const EditCase& c = GetParam();
  // The carriage return ends the edit and the "q" answers the probe's last read, whose picture is
  // the one compared below.
  const Result r = Probe({"edit", std::to_string(c.Width), c.Text}, c.Keys + "\rq");
  ASSERT_EQ(r.ExitCode, 0) << r.Errors;
  EXPECT_EQ(Report(r), "[" + c.Expected + "] 13");
  const auto screens = ProgramRun::Screens(r.ScreenLog);
  ASSERT_FALSE(screens.empty());
  std::string field = c.Expected;
  // Padding with spaces makes the check cover the whole field: "200" replaced by "7" must show as
  // "7" and two blanks, with no old digit left behind.
  field.resize(static_cast<std::size_t>(c.Width), ' ');
  EXPECT_EQ(ProgramRun::Cells(screens.back(), 5, 10, 9 + c.Width), field);
}

// In "270", Right puts the cursor after the 2, the full field drops its last 0 and the 7 goes in
// between. In "912", the refused x already uses up the first-key rule, so the 9 is inserted before
// "123" and the 3 falls off. The keys of CtrlSAndCtrlA are split into two literals because a 9
// straight after \x01 would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Keys, FieldEditor,
    testing::Values(EditCase{"FirstCharacterReplacesTheText", 3, "200", "7", "7"},
                    EditCase{"AfterAMoveTheFullFieldDropsItsLast", 3, "200", Right + "7", "270"},
                    EditCase{"NeverLongerThanTheWidth", 3, "", "12345", "123"},
                    EditCase{"AKeyNotAllowedStillEndsTheFirstKeyRule", 3, "123", "x9", "912"},
                    EditCase{"EndAndBackspace", 3, "123", End + Backspace, "12"},
                    EditCase{"CtrlFAndCtrlH", 3, "123", "\x06\x08", "12"},
                    EditCase{"HomeAndDel", 3, "123", Right + Home + Del, "23"},
                    EditCase{"CtrlDAndCtrlG", 3, "123", "\x04\x07", "13"},
                    EditCase{"CtrlYCutsFromTheCursor", 3, "123", Right + "\x19", "1"},
                    EditCase{"LeftThenInsert", 3, "123", End + Left + Left + "5", "152"},
                    EditCase{"CtrlSAndCtrlA", 3, "123",
                             "\x06\x13\x01"
                             "9",
                             "912"},
                    EditCase{"NoMovePastTheStart", 3, "123", Left + Backspace, "123"},
                    EditCase{"NoMovePastTheEnd", 4, "1", Right + Right + "2", "12"}));

TEST(EditInteger, KeepsTheValueWhenTheTextDoesNotConvert) {
  struct Case {
    int Width, Value;
    std::string Keys;
    int Expected;
  };
  // Ctrl-Y (\x19) empties the field and a lone sign replaces the text, and neither converts, so
  // 200 stays. "40000" fits the five columns but not 16 bits, so 7 stays.
  const Case cases[] = {
      {3, 200, "", 200},  {3, 200, "+", 200}, {3, 200, "-", 200}, {3, 200, "\x19", 200},
      {3, 200, "-5", -5}, {3, 200, "50", 50}, {5, 7, "40000", 7}, {5, 7, "-3276", -3276},
  };
  for (const Case& c : cases) {
    const Result r =
        Probe({"int", std::to_string(c.Width), std::to_string(c.Value)}, c.Keys + "\rq");
    EXPECT_EQ(Report(r), std::to_string(c.Expected)) << c.Keys;
  }
}

TEST(StrToInt16, CodesOfTheConversion) {
  struct Case {
    const char* Text;
    int Code, Value;
  };
  // The 99 is what value held before the call, so it shows that a failed conversion writes
  // nothing. Positive codes are 1-based positions: 3 is the "a" of "12a", and 2 lies just past the
  // lone "-".
  const Case cases[] = {{"123", 0, 123},    {"-32768", 0, -32768}, {"+7", 0, 7}, {"32768", -1, 99},
                        {"-40000", -1, 99}, {"12a", 3, 99},        {"", 1, 99},  {"-", 2, 99}};
  for (const Case& c : cases) {
    int16_t value = 99;
    EXPECT_EQ(TextMenu::StrToInt16(c.Text, value), c.Code) << '"' << c.Text << '"';
    EXPECT_EQ(value, c.Value) << '"' << c.Text << '"';
  }
}

TEST(PopupMenu, ChoosesByEnterHotKeyOrEsc) {
  struct Case {
    int Selected;
    std::string Keys;
    int Expected;
  };
  // A small "b" is matched as "B", the second hot key. Up from item 1 wraps to 3 and Down from
  // item 3 wraps to 1, while an unknown key, Right and Left leave the selection where it was.
  const Case cases[] = {
      {1, "\r", 1},
      {1, "b", 2},
      {1, "G", 3},
      {2, "\x1b", 0},
      {1, Up + "\r", 3},
      {3, Down + "\r", 1},
      {2, "x" + Right + Left + "\r", 2},
      {1, Down + Down + Up + "\r", 2},
  };
  for (const Case& c : cases) {
    // The leading "k" answers the read the probe does before it opens the menu.
    const Result r = Probe({"menu", std::to_string(c.Selected)}, "k" + c.Keys + "q");
    EXPECT_EQ(Report(r), std::to_string(c.Expected)) << c.Selected << " " << c.Keys;
  }
}

TEST(PopupMenu, ShowsFrameItemsBarAndHelpThenGivesTheScreenBack) {
  const Result r = Probe({"menu", "2"}, "k" + Down + "\rq");
  ASSERT_EQ(r.ExitCode, 0) << r.Errors;
  const auto screens = ProgramRun::Screens(r.ScreenLog);
  // The pictures are the filled screen, the bar on item 2, the bar on item 3 after Down, and the
  // screen after the menu returned.
  ASSERT_EQ(screens.size(), 4u);
  const auto &before = screens[0], &first = screens[1], &second = screens[2], &after = screens[3];
  // The frame around columns 11..40, rows 6..11, the title centred in its top line.
  EXPECT_EQ(ProgramRun::Cells(first, 5, 10, 41), "╔════════════ Menu ════════════╗");
  // The window starts at row 6 and is 6 high, so the bottom line lies on row 12, just outside it.
  EXPECT_EQ(ProgramRun::Cells(first, 12, 10, 41), "╚══════════════════════════════╝");
  EXPECT_EQ(ProgramRun::Cells(first, 6, 10, 41), "║                              ║");
  // Item 2 stands at column 11 + 2 = 13 and row 6 + 1 + 2 = 9.
  EXPECT_EQ(ProgramRun::Cells(first, 9, 10, 41), "║  Beta                        ║");
  EXPECT_EQ(ProgramRun::Row(first, 25), " Help line" + std::string(70, ' '));
  // The hot character in attribute 15, the bar (20 cells) in 112 on the selected item only.
  EXPECT_EQ(ProgramRun::Attribute(first, 13, 7), 15);
  EXPECT_EQ(ProgramRun::Attribute(first, 14, 7), 7);
  for (int x = 13; x < 33; ++x) EXPECT_EQ(ProgramRun::Attribute(first, x, 9), 112) << x;
  EXPECT_EQ(ProgramRun::Attribute(first, 33, 9), 7);
  // With the bar gone to row 11, the hot character of item 2 has its own attribute again, which
  // shows that the saved cells came back and not just a plain repaint.
  EXPECT_EQ(ProgramRun::Attribute(second, 13, 9), 15);
  EXPECT_EQ(ProgramRun::Attribute(second, 14, 11), 112);
  // Saved under and the help row: all back as it was, cursor included.
  EXPECT_EQ(after.Rows, before.Rows);
  EXPECT_EQ(after.Attributes, before.Attributes);
  EXPECT_EQ(after.X, before.X);
  EXPECT_EQ(after.Y, before.Y);
  EXPECT_EQ(Report(r), "3");
}

TEST(ReadKeyCode, ExtendedKeysBecomeOneCode) {
  // Both \x1b[H and \x1bOH must give 199. The "q" ends the probe's loop without being reported,
  // and the "z" is left for its last read.
  const Result r = Probe(
      {"keys"}, "a" + Up + Down + Left + Right + Home + End + Del + Backspace + "\x01\x1bOHqz");
  EXPECT_EQ(Report(r), "97 200 208 203 205 199 207 211 8 1 199 ");
}

}  // namespace
