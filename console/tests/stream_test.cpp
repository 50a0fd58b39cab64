// The stream backend and the screen log, through the probe program with piped keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "console/screen_log.h"
#include "console/tests/run_probe.h"
#include "runtime/cp866.h"

namespace Console {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream ss(text);
  for (std::string line; std::getline(ss, line);) lines.push_back(line);
  return lines;
}

// The "@..." header lines of a screen log.
std::vector<std::string> Headers(const std::string& log) {
  std::vector<std::string> h;
  for (const auto& line : SplitLines(log))
    if (!line.empty() && line[0] == '@') h.push_back(line);
  return h;
}

std::string LinesTranscript(int upTo) {
  std::string t;
  for (int i = 1; i <= upTo; ++i) t += "строка " + std::to_string(i) + "\n";
  return t;
}

TEST(Stream, KeysAndTheirLogEntries) {
  // a, Up (0 then 72), "Д", CR LF (one Enter), q.
  const ProgramRun::Result r = RunProbe("keys", "a\x1b[A\xd0\x94\r\nq");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Output, "k=97\nk=0\nk=72\nk=132\nk=13\nk=113\n");
  // One entry before every key read from the input; the scan code was already queued.
  EXPECT_EQ(Headers(r.ScreenLog),
            (std::vector<std::string>{"@screen 1 1 1", "@screen 2 1 2", "@screen 3 1 4",
                                      "@screen 4 1 5", "@screen 5 1 6"}));
}

TEST(Stream, LineReadTranscriptWithEcho) {
  const ProgramRun::Result r = RunProbe("lines", "12\b3\n");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Output, LinesTranscript(30) + "Ваш ответ: 12\b \b3\nответ [13]\n");
  EXPECT_EQ(Headers(r.ScreenLog).size(), 5u);  // 1, 2, Backspace, 3, Enter
  EXPECT_EQ(r.Errors, "");
}

TEST(Stream, EndOfInputEndsTheProgram) {
  for (const std::string input : {"", "12", "12\x1b["}) {
    const ProgramRun::Result r = RunProbe("lines", input);
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_EQ(r.Errors, "problab: стандартный ввод кончился\n");
    EXPECT_EQ(r.Output, LinesTranscript(30) + "Ваш ответ: " + (input.empty() ? "" : "12"));
  }
}

// A screen log that cannot be written is said once, with the system's reason, and the program
// runs on.
TEST(Stream, AScreenLogThatCannotBeWrittenIsSaidOnce) {
  const struct {
    const char* Log;
    const char* Err;
  } cases[] = {
      {"/dev/full",
       "problab: не удается записать журнал экрана /dev/full: No space left on device\n"},
      {"missing/log",
       "problab: не удается открыть журнал экрана missing/log: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Log);
    const ProgramRun::Result r =
        RunProbe("keys", "abq", {std::string("PROBLAB_SCREEN_LOG=") + c.Log});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Output, "k=97\nk=98\nk=113\n");
    EXPECT_EQ(r.Errors, c.Err);
  }
}

// In a Russian locale the system's reason is Russian too, in the locale's codeset (a UTF-8
// locale's codeset is known from its name alone, and its messages must still come in it). The
// locales are made here, as the system may have none generated.
TEST(Stream, TheReasonIsInTheLanguageOfTheLocale) {
  if (!std::filesystem::exists("/usr/share/locale/ru/LC_MESSAGES/libc.mo"))
    GTEST_SKIP() << "skipped: the system's Russian messages are missing (Debian package libc-l10n)";
  const ProgramRun::ScratchDir scratch;
  const std::string locales =
      ProgramRun::MadeLocales(scratch, {{"ru_RU.KOI8-R", "KOI8-R"}, {"ru_RU.UTF-8", "UTF-8"}});
  if (locales.empty())
    GTEST_SKIP() << "skipped: no Russian locales could be made (Debian package locales)";
  for (const std::string codeset : {"KOI8-R", "UTF-8"}) {
    const std::string name = "ru_RU." + codeset;
    const ProgramRun::Result r = RunProbe(
        "keys", "q", {"LOCPATH=" + locales, "LC_ALL=" + name, "PROBLAB_SCREEN_LOG=/dev/full"});
    EXPECT_EQ(Cp866::ToUtf8(Cp866::Convert(r.Errors, codeset.c_str(), "CP866")),
              "problab: не удается записать журнал экрана /dev/full: На устройстве не осталось "
              "свободного места\n")
        << name;
  }
}

TEST(Stream, RunTimeErrorIsWrittenOnTheScreen) {
  const ProgramRun::Result r = RunProbe("screen", "e");
  EXPECT_EQ(r.ExitCode, 106);
  const std::string tail = "Runtime error 106\n";
  ASSERT_GE(r.Output.size(), tail.size());
  EXPECT_EQ(r.Output.substr(r.Output.size() - tail.size()), tail);
  EXPECT_EQ(r.Output.find('\x1b'), std::string::npos) << "no escape sequences in a stream";
}

TEST(Stream, GraphicsModeEntries) {
  const ProgramRun::Result r = RunProbe("graphics", "abc");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Output, "text\nback\n");
  EXPECT_EQ(r.Errors, "hook[in graphics]before-wait ");
  EXPECT_EQ(Headers(r.ScreenLog),
            (std::vector<std::string>{"@screen 1 1 2", "@graphics 2", "@screen 3 1 3"}));
}

// What the record relies on: each write as it is made, each key byte after the wait it needed
// (the screen read then still lacks the key's echo), the key test that had to look, and the end
// of input before the program stops.
TEST(Stream, ObserverIsToldInOrder) {
  const ProgramRun::Result r = RunProbe("observed", "12\n");
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(r.Output, "n? 12\n");
  EXPECT_EQ(r.Errors,
            "w[n? ]wait k49@4 w[1]wait k50@5 w[2]wait k13@6 w[]w[\r\n]?0 wait end "
            "problab: стандартный ввод кончился\n");
  EXPECT_EQ(Headers(r.ScreenLog).size(), 4u);  // 1, 2, Enter, and the key that never came
}

std::string AttrRow(const std::string& each, int count = 80) {
  std::string row;
  for (int i = 0; i < count; ++i) row += each;
  return row;
}

TEST(ScreenLog, EntryFormat) {
  ScreenModel::Screen s;
  ScreenModel::Write(s, "Итог ═\x01"_cp866);
  const std::vector<std::string> first = SplitLines(ScreenLog::ScreenEntry(s, 1));
  ASSERT_EQ(first.size(), 51u);
  EXPECT_EQ(first[0], "@screen 1 8 1");
  EXPECT_EQ(first[1], "|Итог ═☺" + std::string(73, ' ') + "|");

  s.Attr = 112;
  ScreenModel::GotoXY(s, 80, 25);
  ScreenModel::Write(s, "z");  // scrolls the screen up by one, a row of attribute 112 enters
  ScreenModel::GotoXY(s, 3, 7);
  const std::vector<std::string> lines = SplitLines(ScreenLog::ScreenEntry(s, 12));
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines[0], "@screen 12 3 7");
  EXPECT_EQ(lines[1], "|" + std::string(80, ' ') + "|");  // "Итог" is gone
  EXPECT_EQ(lines[24], "|" + std::string(79, ' ') + "z|");
  EXPECT_EQ(lines[26], "#" + AttrRow("07"));
  EXPECT_EQ(lines[49], "#" + AttrRow("07", 79) + "70");
  EXPECT_EQ(lines[50], "#" + AttrRow("70"));
}

}  // namespace
}  // namespace Console
