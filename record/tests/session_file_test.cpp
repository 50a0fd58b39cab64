// The session file: what the writer produces is what the parser reads back, the lines the
// launcher and a reader rely on are as documented, and a damaged file is refused by its line.
#include "record/session_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cp866.h"

namespace {

using Record::Event;
using Record::SessionWriter;

// Leaves Kind at its default, which the comparisons below need to equal what the parser gives for
// a key. A key with a character is told by its code, with scan 0; one without, such as Left, has
// code 0 and is told by its scan, 75.
Event Key(uint8_t code, uint8_t scan = 0) {
  Event e;
  e.Code = code;
  e.Scan = scan;
  return e;
}

// Each writer call returns only the text to append, so the calls have to be joined in the order
// made. The pieces depend on each other: a call may first have to finish the line that the one
// before it left open.
TEST(SessionFile, WrittenAsTheWorkGoesAndReadBack) {
  SessionWriter w;
  std::string text = w.Header("lab3", "1.0.0", "2026-12-30 09:15:02", {9, 15, 2, 41}, false);
  // In CP866 this is four bytes, one for each character, so the loop below makes four separate key
  // presses.
  const std::string typed{"7 Да"_cp866};
  for (char c : typed) text += w.Key(static_cast<uint8_t>(c), 0);
  // Typed characters share one "type" line, which stays without its line break while more may
  // come. Enter then has to end it before writing its own "key" line.
  EXPECT_TRUE(w.LineOpen());
  text += w.Key(13, 0);
  text += w.Key(0, 75);  // Left
  text += w.Key(0, 68);  // F10
  text += w.Key(3, 0);   // Ctrl-C read as a key
  text += w.Key(28, 0);  // no name
  text += w.Key(0, 99);  // no name
  text += w.Key('x', 0);
  // The 'x' has left a "type" line open again, so this call too begins by ending it: "type x",
  // then "waiting".
  text += w.Waiting();
  text += w.Key(27, 0);
  // The hundredths are padded to two digits, so 7 is written as .07 and has to read back as 7, not
  // 70.
  text += w.Clock({9, 16, 40, 7});
  text += w.End("complete");
  EXPECT_EQ(text,
            "program lab3\nversion 1.0.0\ndate 2026-12-30 09:15:02\nclock 09:15:02.41\n"
            "type 7 Да\nkey Enter\nkey Left\nkey F10\nkey Ctrl-C\nkey code 28\nkey scan 99\n"
            "type x\nwaiting\nkey Esc\nclock 09:16:40.07\nend complete\n");

  std::string error;
  const auto s = Record::ParseSession(text, error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->Program, "lab3");
  EXPECT_EQ(s->Version, "1.0.0");
  EXPECT_EQ(s->Date, "2026-12-30 09:15:02");
  EXPECT_EQ(s->Clock, (Generator::TimeOfDay{9, 15, 2, 41}));
  EXPECT_TRUE(s->Ended);
  EXPECT_TRUE(s->Complete);
  std::vector<Event> expected;
  // One "type" line comes back as an event for each character, in the CP866 bytes that were typed.
  for (char c : typed) expected.push_back(Key(static_cast<uint8_t>(c)));
  for (Event e : {Key(13), Key(0, 75), Key(0, 68), Key(3), Key(28), Key(0, 99), Key('x')})
    expected.push_back(e);
  // Waiting and clock changes keep their place among the keys, while the header and the end line
  // fill fields of the session instead.
  expected.push_back({Event::Kind::Waiting});
  expected.push_back(Key(27));
  Event clock{Event::Kind::Clock};
  clock.Time = {9, 16, 40, 7};
  expected.push_back(clock);
  EXPECT_EQ(s->Events, expected);
}

TEST(SessionFile, EveryKeyNameReadsBackAsItsKey) {
  // Starts at 1 because code 0 means that the scan tells the key; the second loop takes those.
  for (int code = 1; code < 256; ++code) {
    // Typed characters belong in a "type" line and are refused as key names: "key code 65" is an
    // error in the last test.
    if (Record::Typed(static_cast<uint8_t>(code))) continue;
    std::string error;
    const auto s = Record::ParseSession(
        "program p\nclock 00:00:00.00\nkey " + Record::KeyName(code, 0) + "\n", error);
    ASSERT_TRUE(s) << code << ": " << error;
    EXPECT_EQ(s->Events, std::vector<Event>{Key(code)}) << code;
  }
  for (int scan = 0; scan < 256; ++scan) {
    std::string error;
    const auto s = Record::ParseSession(
        "program p\nclock 00:00:00.00\nkey " + Record::KeyName(0, scan) + "\n", error);
    ASSERT_TRUE(s) << scan << ": " << error;
    EXPECT_EQ(s->Events, (std::vector<Event>{Key(0, scan)})) << scan;
  }
}

// These notes share the file with the keys but are read into lists of their own, so the key is the
// only event left.
TEST(SessionFile, TheFilesOfTheWorkingFolderAreNotedBetweenTheKeys) {
  SessionWriter w;
  std::string text = w.Header("fitgraph", "1.0.0", "2026-12-30 09:15:02", {9, 15, 2, 41}, true);
  text += w.Key('7', 0);
  text += w.File("7");
  text += w.File("Rout");
  text += w.Folder("out");
  text += w.Outside("/home/s/7");
  // The line break inside the message becomes a space; otherwise the rest of it would stand as a
  // line that the parser doesn't know.
  text += w.Damaged("transcript.txt: No space left\non device");
  text += w.End("complete");
  // Skips the header lines checked in the first test; "fixed-clock" is there because the header's
  // last argument is true.
  EXPECT_EQ(text.substr(text.find("fixed-clock")),
            "fixed-clock\ntype 7\nfile 7\nfile Rout\nfolder out\noutside /home/s/7\n"
            "damaged transcript.txt: No space left on device\nend complete\n");
  std::string error;
  const auto s = Record::ParseSession(text, error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->Events, std::vector<Event>{Key('7')});
  EXPECT_EQ(s->Files, (std::vector<std::string>{"7", "Rout"}));
  EXPECT_EQ(s->Folders, std::vector<std::string>{"out"});
  EXPECT_EQ(s->Outside, std::vector<std::string>{"/home/s/7"});
  EXPECT_TRUE(s->FixedClock);
  EXPECT_EQ(s->Damaged, std::vector<std::string>{"transcript.txt: No space left on device"});
}

// The replay reads the program line as the launcher does, which chose the work to start by it.
TEST(SessionFile, TheProgramLineIsReadAsTheLauncherReadsIt) {
  const struct {
    const char* Line;
    const char* Program;
  } cases[] = {
      {"program lab3\n", "lab3"}, {"program\tlab5 \r\n", "lab5"}, {"program  lab6\t\n", "lab6"}};
  for (const auto& c : cases) {
    std::string error;
    // The clock line is added because a session without one is refused, whatever its program line
    // says.
    const auto s = Record::ParseSession(std::string(c.Line) + "clock 10:00:00.00\n", error);
    ASSERT_TRUE(s) << c.Line << error;
    EXPECT_EQ(s->Program, c.Program) << c.Line;
  }
}

TEST(SessionFile, ARecordThatBrokeOffInATypedLineIsRead) {
  std::string error;
  // Neither an end line nor a final line break is needed: the two characters already written still
  // count as keys, and only the end flags stay false.
  const auto s = Record::ParseSession("program lab1\nclock 10:00:00.00\ntype 12", error);
  ASSERT_TRUE(s) << error;
  EXPECT_FALSE(s->Ended);
  EXPECT_FALSE(s->Complete);
  EXPECT_EQ(s->Events, (std::vector<Event>{Key('1'), Key('2')}));
}

// Lines are counted from 1, and a missing program or clock line is reported without a number,
// having no line to point at.
TEST(SessionFile, ADamagedFileIsRefusedByItsLine) {
  const struct {
    const char* Text;
    const char* Error;
  } cases[] = {
      {"program p\nclock 00:00:00.00\nkey Enterr\n", "строка 3: нет клавиши \"Enterr\""},
      {"program p\nclock 24:00:00.00\n", "строка 2: время не в виде ЧЧ:ММ:СС.СС"},
      {"program p\nclock 00:00:00.00\nkey code 65\n", "строка 3: нет клавиши \"code 65\""},
      {"program p\nclock 00:00:00.00\nend complete\ntype 1\n", "строка 4: строка после строки end"},
      {"program p\nclock 00:00:00.00\nhello\n", "строка 3: не строка сеанса"},
      {"clock 00:00:00.00\n", "нет строки program"},
      {"program p\n", "нет строки clock"},
      {"program \r\nclock 00:00:00.00\n", "строка 1: программа не названа"},
      // A replay would copy or create these outside its scratch folder.
      {"program p\nclock 00:00:00.00\nfile ../notes\n",
       "строка 3: \"../notes\" вне рабочего каталога"},
      {"program p\nclock 00:00:00.00\nfolder /home/t\n",
       "строка 3: \"/home/t\" вне рабочего каталога"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Record::ParseSession(c.Text, error)) << c.Text;
    // Looks for the expected words anywhere in the message, so text around them doesn't matter.
    EXPECT_NE(error.find(c.Error), std::string::npos) << c.Text << " gave: " << error;
  }
}

}  // namespace
