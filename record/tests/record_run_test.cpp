// Records and replays of the real programs: lab3 recorded through a pipe and in a real terminal
// (with its pictures, ended by Ctrl-C), replayed and confirmed; the same record refused with a
// figure or a picture changed, naming it; a directory that is not empty refused before the work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "graphkit/png_image.h"
#include "record/html_report.h"
#include "record/tests/golden_records.h"
#include "runtime/cp866.h"
#include "testsupport/png_file.h"
#include "testsupport/program_run.h"
#include "testsupport/tmux_terminal.h"

namespace {

namespace fs = std::filesystem;
using ProgramRun::ReadAll;
using ProgramRun::ScratchDir;
using ProgramRun::WriteAll;

// A run with one of the two variables set for it alone.
ProgramRun::Result RunWith(const char* variable, const fs::path& dir, const std::string& program,
                           const ScratchDir& cwd, const std::string& keys = "") {
  setenv(variable, dir.c_str(), 1);
  ProgramRun::Result r = ProgramRun::Run(program, cwd, keys);
  unsetenv(variable);
  return r;
}

ProgramRun::Result Replay(const fs::path& dir, const std::string& program = "lab3") {
  ScratchDir cwd;
  return RunWith("PROBLAB_REPLAY", dir, program, cwd);
}

std::string WithoutPictureLines(const std::string& transcript) {
  return std::regex_replace(transcript, std::regex(R"(\[Рисунок [0-9]+: picture-[0-9]+\.png\]\n)"),
                            "");
}

// The text without its blanks and line ends: the transcript breaks lines where the screen did,
// which the plain stream does not show.
std::string Squeezed(const std::string& text) {
  return std::regex_replace(text, std::regex("[ \n]+"), "");
}

// The verdict's own line, before the notes on the clock.
std::string Verdict(const std::string& output) {
  return output.substr(0, output.find('\n') + 1);
}

// The picture drawn for the page: 1280 x 960, one bit a pixel (nothing but black and white),
// embedded in the page as the file's bytes, and the framebuffer's own picture: every long line
// of the framebuffer is a long line of the drawing in the rows that its row maps to.
void ExpectPrintedBeside(const fs::path& framebuffer, const fs::path& printed,
                         const std::string& page) {
  const std::string bytes = ReadAll(printed);
  int depth = 0, colourType = -1;
  const GraphKit::Bitmap drawn = ProgramRun::ReadPng(bytes, depth, colourType);
  ASSERT_EQ(drawn.Width, 1280) << printed;
  ASSERT_EQ(drawn.Height, 960) << printed;
  EXPECT_EQ(depth, 1) << printed;
  EXPECT_EQ(colourType, 0) << printed;
  EXPECT_NE(page.find("src=\"data:image/png;base64," + Record::Base64(bytes) + "\""),
            std::string::npos)
      << printed;
  const GraphKit::Bitmap small = ProgramRun::ReadPngFile(framebuffer);
  ASSERT_EQ(small.Width, 640);
  const auto lit = [](const GraphKit::Bitmap& b, int y) {
    int n = 0;
    for (int x = 0; x < b.Width; ++x) n += b.Get(x, y);
    return n;
  };
  int lines = 0;
  for (int y = 0; y < small.Height; ++y) {
    if (lit(small, y) < 100) continue;
    ++lines;
    int longest = 0;
    for (int t = y * 960 / 200; t < (y + 1) * 960 / 200; ++t) longest = std::max(longest, lit(drawn, t));
    EXPECT_GE(longest, 2 * lit(small, y) - 4) << printed << ", row " << y;
  }
  EXPECT_GT(lines, 0) << framebuffer;
}

class Lab3Record : public ::testing::Test {
 protected:
  void SetUp() override { setenv("PROBLAB_GRAPHICS", "none", 1); }
  ScratchDir Work, Records;
  fs::path Dir = Records / "lab3-record";
};

TEST_F(Lab3Record, ThroughThePipeIsConfirmedAndEditedIsRefusedByItsLine) {
  setenv("PROBLAB_PICTURES", Work.Path.c_str(), 1);
  const auto run =
      RunWith("PROBLAB_RECORD", Dir, "lab3", Work, ProgramRun::Expected("lab3", "full_run.keys"));
  unsetenv("PROBLAB_PICTURES");
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Errors, "");

  // The transcript is what the stream showed, with a line where each picture came.
  const std::string transcript = ReadAll(Dir / "transcript.txt");
  EXPECT_EQ(Squeezed(WithoutPictureLines(transcript)), Squeezed(run.Output));
  // Its lines are the screen's: none wider, so the sample keeps the columns the student saw.
  for (const std::string& line : ProgramRun::Lines(transcript))
    EXPECT_LE(Cp866::Utf8Length(line), 80u) << line;
  EXPECT_NE(transcript.find("гистограммы нажмите клавишу <ввод>\n\n[Рисунок 1: picture-001.png]\n"),
            std::string::npos);
  EXPECT_NE(transcript.find("\n[Рисунок 2: picture-002.png]\n"), std::string::npos);
  // The pictures are the ones PROBLAB_PICTURES saves.
  for (const char* name : {"picture-001.png", "picture-002.png"})
    EXPECT_EQ(ReadAll(Dir / name), ReadAll(Work.Path / name)) << name;
  EXPECT_FALSE(fs::exists(Dir / "picture-003.png"));

  const std::string session = ReadAll(Dir / "session");
  EXPECT_EQ(session.substr(0, 13), "program lab3\n");
  EXPECT_NE(session.find("\nclock 10:20:30.40\n"), std::string::npos);
  EXPECT_NE(session.find("\ntype 25 extra\nkey Enter\n"), std::string::npos);
  EXPECT_EQ(session.substr(session.size() - 13), "end complete\n");

  const std::string page = ReadAll(Dir / "report.html");
  EXPECT_NE(page.find("PROBLAB_CLOCK=10:20:30.40"), std::string::npos);
  std::size_t embedded = 0;
  for (std::size_t p = 0; (p = page.find("src=\"data:image/png;base64,", p)) != std::string::npos;
       ++p)
    ++embedded;
  EXPECT_EQ(embedded, 2u);
  EXPECT_NE(page.find("Работа завершена."), std::string::npos);
  // The page shows each picture drawn at 1280 x 960, kept beside it.
  for (const char* name : {"picture-001", "picture-002"})
    ExpectPrintedBeside(Dir / (name + std::string(".png")),
                        Dir / (name + std::string("-1280x960.png")), page);

  // The replay's own page is the record's, its pictures drawn by the replay; the drawn files
  // are no part of the verdict (the 640 x 200 pictures are compared), so they are not read.
  const fs::path replayPage = Records / "replay.html";
  setenv("PROBLAB_REPLAY_REPORT", replayPage.c_str(), 1);
  fs::remove(Dir / "picture-001-1280x960.png");
  WriteAll(Dir / "picture-002-1280x960.png", "not a picture");
  auto replayed = Replay(Dir);
  unsetenv("PROBLAB_REPLAY_REPORT");
  EXPECT_EQ(replayed.ExitCode, 0) << replayed.Errors;
  EXPECT_EQ(Verdict(replayed.Output), "Запись подтверждена\n");
  EXPECT_EQ(replayed.Errors, "");
  EXPECT_TRUE(ReadAll(replayPage) == page);
  // What the confirmation proves: the date beside the first clock, which PROBLAB_CLOCK fixed.
  EXPECT_NE(replayed.Output.find(", первый засев 10:20:30.40; часы заданы PROBLAB_CLOCK"),
            std::string::npos)
      << replayed.Output;
  EXPECT_NE(replayed.Output.find("Все засевы повторяет установка PROBLAB_CLOCK=10:20:30.40."),
            std::string::npos);

  // One figure typed differently into the transcript: the line is named with both versions.
  std::vector<std::string> lines = ProgramRun::Lines(transcript);
  std::size_t at = 0;
  while (lines[at].find("Пирсона g=") == std::string::npos) ++at;
  const std::string original = lines[at];
  lines[at] = std::regex_replace(original, std::regex("g= *[0-9]"), "g= 9");
  ASSERT_NE(lines[at], original);
  std::string edited;
  for (const std::string& l : lines) edited += l + "\n";
  WriteAll(Dir / "transcript.txt", edited);
  replayed = Replay(Dir);
  EXPECT_EQ(replayed.ExitCode, 1);
  EXPECT_EQ(replayed.Output.substr(0, replayed.Output.find("\n  работа")),
            "Запись не подтверждена: строка " + std::to_string(at + 1) +
                " протокола transcript.txt\n  в записи:    \"" + lines[at] +
                "\"\n  при повторе: \"" + original + "\"");

  // An edited line that carries terminal commands (a title change, a C1 CSI) is shown with
  // the commands spelled out, never sent to the terminal of whoever replays.
  lines[at] = original + "\x1b]2;owned\x07\xc2\x9b" + "2J";
  edited.clear();
  for (const std::string& l : lines) edited += l + "\n";
  WriteAll(Dir / "transcript.txt", edited);
  replayed = Replay(Dir);
  EXPECT_EQ(replayed.ExitCode, 1);
  EXPECT_NE(replayed.Output.find(original + "\\x1b]2;owned\\x07\\x9b2J\""), std::string::npos)
      << replayed.Output;
  EXPECT_EQ(replayed.Output.find_first_of("\x1b\x07"), std::string::npos);

  // The transcript as it was, but the second picture replaced by the first.
  WriteAll(Dir / "transcript.txt", transcript);
  fs::copy_file(Dir / "picture-001.png", Dir / "picture-002.png",
                fs::copy_options::overwrite_existing);
  replayed = Replay(Dir);
  EXPECT_EQ(replayed.ExitCode, 1);
  EXPECT_NE(replayed.Output.find("рисунок picture-002.png"), std::string::npos) << replayed.Output;
}

TEST_F(Lab3Record, ADirectoryThatIsNotEmptyIsRefusedBeforeTheWork) {
  fs::create_directories(Dir);
  WriteAll(Dir / "notes.txt", "mine");
  const auto run = RunWith("PROBLAB_RECORD", Dir, "lab3", Work, "\n7\n");
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Output, "");
  EXPECT_EQ(run.Errors, "problab: PROBLAB_RECORD=" + Dir.string() +
                            ": каталог не пуст, а запись никогда не пишется поверх другой\n");
  EXPECT_EQ(ReadAll(Dir / "notes.txt"), "mine");
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 1);

  // A program asked for its version does no work and keeps no record.
  ProgramRun::Spec version;
  version.Argv = {ProgramRun::Binary("lab3"), "--version"};
  version.Env = {"PROBLAB_RECORD=" + (Records / "version").string()};
  EXPECT_EQ(ProgramRun::Run(version).ExitCode, 0);
  EXPECT_FALSE(fs::exists(Records / "version"));

  // Nothing to replay: refused too.
  const auto nothing = Replay(Records / "none");
  EXPECT_EQ(nothing.ExitCode, 2);
  EXPECT_NE(nothing.Errors.find("это не запись: файл session не читается"), std::string::npos)
      << nothing.Errors;
}

TEST_F(Lab3Record, EndOfInputLeavesARecordWithAVerdictOfItsOwn) {
  const auto run = RunWith("PROBLAB_RECORD", Dir, "lab3", Work, "\n7\n50\n");
  EXPECT_EQ(run.ExitCode, 1);
  const std::string session = ReadAll(Dir / "session");
  EXPECT_EQ(session.substr(session.size() - 24), "end early: end of input\n");
  EXPECT_NE(ReadAll(Dir / "report.html").find("Запись прервана: ввод кончился."),
            std::string::npos);
  const auto replayed = Replay(Dir);
  EXPECT_EQ(replayed.ExitCode, 3) << replayed.Errors;
  EXPECT_EQ(Verdict(replayed.Output),
            "Запись оборвана (кончился ввод): до места обрыва она подтверждена, дальше проверить "
            "нечего\n");
  // A record of another program is not replayed as this one.
  const auto other = Replay(Dir, "lab7");
  EXPECT_EQ(other.ExitCode, 2);
  EXPECT_NE(other.Errors.find("это запись работы lab3, а не lab7"), std::string::npos);
}

TEST_F(Lab3Record, AFailureToWriteIsToldOnceAndTheRecordIsDamaged) {
  // Files may not grow beyond 20 KiB: the transcript and the page of this run cannot be written
  // whole. Standard output is a device, which the limit does not touch.
  ProgramRun::Spec spec;
  spec.Argv = {ProgramRun::Binary("lab3")};
  spec.Keys = ProgramRun::Expected("lab3", "full_run.keys");
  spec.Dir = Work.Path;
  spec.Env = {"PROBLAB_RECORD=" + Dir.string()};
  spec.FileLimitKiB = 20;
  const auto run = ProgramRun::Run(spec);
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Errors, "problab: запись в " + Dir.string() +
                            " не удаётся сохранить целиком (report.html: File too large); работа "
                            "продолжается\n");
  // The session says which files are not whole, and the replay calls the record damaged.
  const std::string session = ReadAll(Dir / "session");
  EXPECT_NE(session.find("\ndamaged report.html: File too large\n"), std::string::npos) << session;
  EXPECT_NE(session.find("\ndamaged transcript.txt: File too large\n"), std::string::npos);
  EXPECT_EQ(session.substr(session.size() - 13), "end complete\n");
  const auto replayed = Replay(Dir);
  EXPECT_EQ(replayed.ExitCode, 4) << replayed.Output << replayed.Errors;
  EXPECT_EQ(Verdict(replayed.Output), "Запись повреждена: report.html: File too large\n");
}

TEST(RecordInTerminal, Lab3WithItsPictureEndedByCtrlCIsConfirmed) {
  using namespace TmuxTerminal;
  SKIP_WITHOUT_TMUX();
  Terminal t(24, "record");
  const fs::path dir = t.Dir / "rec";
  auto shows = [&](const std::string& text) {
    for (const std::string& row : t.Capture())
      if (row.find(text) != std::string::npos) return true;
    return false;
  };
  t.Start("PROBLAB_GRAPHICS=text PROBLAB_CLOCK=08:00:00.00 PROBLAB_RECORD=rec '" +
          std::string(PROBLAB_BIN_DIR) + "/lab3'");
  ASSERT_TRUE(WaitFor([&] { return shows("<ВВОД>"); }));
  t.Keys("Enter");
  ASSERT_TRUE(WaitFor([&] { return shows("Введите номер Вашего варианта"); }));
  t.Type("7");
  ASSERT_TRUE(WaitFor([&] { return shows("(20< n <200)"); }));
  // Typed, taken back with Backspace, typed again: the record keeps the keys as decoded.
  t.Run("send-keys -t t -l 5x");
  t.Keys("BSpace");
  t.Type("0");
  for (const char* prompt : {"вариационного ряда", "Для продолжения работы", "дисперсии нажмите",
                             "гистограммы нажмите"}) {
    ASSERT_TRUE(WaitFor([&] { return shows(prompt); })) << prompt;
    t.Keys("Enter");
  }
  ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "picture-001.png"); }));
  t.Keys("Enter");
  ASSERT_TRUE(WaitFor([&] { return shows("Частота"); }));
  // The shell stops its command list at Ctrl-C, as after any program: no exit code is kept.
  t.Keys("C-c");
  const std::string interrupted = "end early: interrupted (SIGINT)\n";
  ASSERT_TRUE(WaitFor([&] {
    const std::string s = ReadAll(dir / "session");
    return s.size() > interrupted.size() && s.substr(s.size() - interrupted.size()) == interrupted;
  }));
  EXPECT_TRUE(WaitFor([&] {
    const auto rows = t.Capture();
    return std::find(rows.begin(), rows.end(), "$") != rows.end();
  }));

  const std::string session = ReadAll(dir / "session");
  EXPECT_NE(session.find("\ntype 5x\nkey Backspace\ntype 0\nkey Enter\n"), std::string::npos)
      << session;
  const std::string transcript = ReadAll(dir / "transcript.txt");
  EXPECT_NE(transcript.find("\n50\n"), std::string::npos);
  EXPECT_NE(transcript.find("\n[Рисунок 1: picture-001.png]\n"), std::string::npos);
  EXPECT_NE(ReadAll(dir / "report.html").find("Запись обрывается здесь"), std::string::npos);

  const auto replayed = Replay(dir);
  EXPECT_EQ(replayed.ExitCode, 3) << replayed.Errors;
  EXPECT_EQ(Verdict(replayed.Output).rfind("Запись оборвана (работу прервали, Ctrl-C)", 0), 0u)
      << replayed.Output;
}

// The files a folder holds, by their names inside it, and their bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (fs::exists(folder))
    for (const auto& e : fs::recursive_directory_iterator(folder))
      if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = ReadAll(e.path());
  return files;
}

// A replay from a folder of the caller's with TMPDIR set to a folder of the test's own: the
// scratch folder it made there must be gone when it ends.
ProgramRun::Result ReplayFrom(const ScratchDir& cwd, const fs::path& dir,
                              const std::string& program) {
  ScratchDir tmp;
  setenv("TMPDIR", tmp.Path.c_str(), 1);
  ProgramRun::Result r = RunWith("PROBLAB_REPLAY", dir, program, cwd);
  unsetenv("TMPDIR");
  EXPECT_TRUE(fs::is_empty(tmp.Path)) << "the scratch folder was left behind";
  return r;
}

const std::string Variant2 = ReadAll(fs::path(PROBLAB_SOURCE_DIR) / "fitgraph/tests/data/variant2");

// The keys of the golden fittext session after its variant's number.
const std::string FittextKeys =
    "2\n2\n2\n2\n2\n2\n3\n1\n1\nn2\nn3\ny2\n4\nres1\n2\ny1\nres1\ny3\nn0\ny";

// A record keeps what the practicum read from its folder as it was before the run, and not what
// the run wrote and read back (fitgraph's stage files, drawn; fittext's result file, found
// existing the second time): its replay from an empty folder is confirmed, and the same record
// with its copy of the variant edited is refused.
TEST(RecordOfFiles, TheFilesReadArePartOfTheRecord) {
  const struct {
    const char* Program;
    std::string Keys;
    std::map<std::string, std::string> Before, Kept;
    const char* Folder;  // a session line for the folder the results went into
  } cases[] = {
      {"fittext", "1\n2\n" + FittextKeys, {{"2", Variant2}}, {{"2", Variant2}}, nullptr},
      // A result file from an earlier run is asked about, and is kept as it was then.
      {"fittext",
       "1\n2\n" + std::regex_replace(FittextKeys, std::regex("res1\n2"), "res1\ny2"),
       {{"2", Variant2}, {"res1", "old\r\n"}},
       {{"2", Variant2}, {"res1", "old\r\n"}},
       nullptr},
      {"fitgraph",
       "1\n2\n2\n2\n2\n2\n2\n2\nq3\n1\n1\nn2\ny2\n1\nr1\n2\ny6\nr2\n4\nnx0\ny",
       {{"2", Variant2}, {"Rout", "out/\r\n"}},
       {{"2", Variant2}, {"Rout", "out/\r\n"}},
       "\nfolder out\n"},
  };
  setenv("PROBLAB_GRAPHICS", "none", 1);
  for (const auto& c : cases) {
    ScratchDir work, records, elsewhere;
    const fs::path dir = records / "rec";
    for (const auto& [name, bytes] : c.Before) work.Write(name, bytes);
    if (c.Folder) fs::create_directory(work / "out");
    const auto run = RunWith("PROBLAB_RECORD", dir, c.Program, work, c.Keys);
    ASSERT_EQ(run.ExitCode, 0) << c.Program << run.Errors;
    EXPECT_EQ(FilesIn(dir / "files"), c.Kept) << c.Program;
    if (c.Folder) {
      EXPECT_NE(ReadAll(dir / "session").find(c.Folder), std::string::npos);
    }

    auto replayed = ReplayFrom(elsewhere, dir, c.Program);
    EXPECT_EQ(replayed.ExitCode, 0) << c.Program << replayed.Output << replayed.Errors;
    EXPECT_EQ(Verdict(replayed.Output), "Запись подтверждена\n");
    EXPECT_EQ(replayed.Errors, "");
    EXPECT_TRUE(FilesIn(elsewhere.Path).empty()) << c.Program;

    WriteAll(dir / "files/2", std::regex_replace(Variant2, std::regex("1.742E-01"), "1.743E-01"));
    replayed = ReplayFrom(elsewhere, dir, c.Program);
    EXPECT_EQ(replayed.ExitCode, 1) << c.Program;
    EXPECT_EQ(replayed.Output.rfind("Запись не подтверждена: строка ", 0), 0u) << replayed.Output;
  }
}

// A name that leads out of the working folder is no part of the record: the session notes it,
// and the replay, which opens nothing outside its scratch folder, says it cannot reproduce it.
TEST(RecordOfFiles, ANameOutsideTheWorkingFolderIsNotKept) {
  ScratchDir work, records;
  work.Write("2", Variant2);
  const std::string inside = fs::path(work.Path).filename().string();
  int n = 0;
  for (const std::string& name : {(work.Path / "2").string(), "../" + inside + "/2"}) {
    const fs::path dir = records / std::to_string(++n);
    const auto run =
        RunWith("PROBLAB_RECORD", dir, "fittext", work, "1\n" + name + "\n" + FittextKeys);
    ASSERT_EQ(run.ExitCode, 0) << name << run.Errors;
    EXPECT_NE(ReadAll(dir / "session").find("\noutside " + name + "\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "files")) << name;

    ScratchDir elsewhere;
    const auto replayed = ReplayFrom(elsewhere, dir, "fittext");
    EXPECT_EQ(replayed.ExitCode, 1) << name;
    EXPECT_EQ(replayed.Errors, "problab: записанная работа открывала " + name +
                                   " вне своего рабочего каталога; такого файла запись не "
                                   "хранит, и повтор его не воспроизведёт\n");
  }
}

// The golden sessions: a record of each program kept in golden/, with the files it read. Each
// is replayed from a folder that holds files of the names the works read and write: they are
// neither read (the verdict would differ) nor written. A change to any screen or figure fails
// here with its first differing line; make_golden.sh records them anew after a deliberate
// change.
// A copy of the golden record in folder/name.
fs::path GoldenCopy(const std::string& name, const ScratchDir& folder) {
  return GoldenRecords::Copy(name, folder / name);
}

class GoldenSession : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenSession, IsConfirmedByItsReplayAndLeavesTheCallersFilesAlone) {
  ScratchDir copies;
  const fs::path dir = GoldenCopy(GetParam(), copies);
  const std::string session = ReadAll(dir / "session");
  const std::string program = session.substr(8, session.find('\n') - 8);
  ScratchDir cwd;
  fs::create_directory(cwd / "out");
  for (const char* name :
       {"2", "5", "5Ideal", "7", "7Ideal", "res1", "r1", "201", "2Deviat", "out/r1", "out/201"})
    cwd.Write(name, std::string("the caller's ") + name + "\r\n");
  cwd.Write("Rout", "mine/\r\n");
  const auto before = FilesIn(cwd.Path);
  const auto replayed = ReplayFrom(cwd, dir, program);
  EXPECT_EQ(replayed.ExitCode, 0) << replayed.Output << replayed.Errors;
  EXPECT_EQ(Verdict(replayed.Output), "Запись подтверждена\n");
  EXPECT_EQ(replayed.Errors, "");
  EXPECT_EQ(FilesIn(cwd.Path), before);
}

INSTANTIATE_TEST_SUITE_P(Programs, GoldenSession, ::testing::ValuesIn(GoldenRecords::Names()),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(GoldenSession, ARecordOfAnotherVersionIsReplayedWithAWarning) {
  ScratchDir copies;
  const fs::path copy = GoldenCopy("lab1-stages", copies);
  const std::string session = ReadAll(copy / "session");
  WriteAll(copy / "session",
           std::regex_replace(session, std::regex("\nversion [^\n]*\n"), "\nversion 0.9.0\n"));
  // The page of that version names it too.
  const std::string page = ReadAll(copy / "report.html");
  WriteAll(copy / "report.html",
           std::regex_replace(page, std::regex("problab [0-9.]+\\)"), "problab 0.9.0)"));
  const auto replayed = Replay(copy, "lab1");
  EXPECT_EQ(replayed.ExitCode, 0) << replayed.Output;
  EXPECT_EQ(Verdict(replayed.Output), "Запись подтверждена\n");
  EXPECT_NE(replayed.Errors.find("запись сделана problab 0.9.0"), std::string::npos)
      << replayed.Errors;
}

// Work 5 drops keys typed ahead before a yes/no question. On a terminal such a key is noted as
// found waiting; the replay answers the program's test the same way, so the dropped key does
// not answer the question.
TEST(GoldenSession, AKeyFoundWaitingIsDroppedAgainByTheReplay) {
  const std::string session = ReadAll(GoldenRecords::Folder() / "lab5-omega-square/session");
  ASSERT_NE(session.find("\ntype N3\n"), std::string::npos);
  for (const auto& [inserted, confirmed] :
       {std::pair{"waiting\ntype x\n", true}, std::pair{"type x\n", false}}) {
    ScratchDir copies;
    const fs::path copy = GoldenCopy("lab5-omega-square", copies);
    WriteAll(copy / "session", std::regex_replace(session, std::regex("\ntype N3\n"),
                                                  std::string("\n") + inserted + "type N3\n"));
    const auto replayed = Replay(copy, "lab5");
    EXPECT_EQ(replayed.ExitCode, confirmed ? 0 : 1) << inserted << replayed.Output;
  }
}

}  // namespace
