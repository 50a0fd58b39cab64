/*
 * Runs TextFile against real files in a scratch folder and compares the bytes on disk, the values
 * read and the codes left for IOResult. Failures are not thrown: a call gives false or an empty
 * value and sets the shared code, which stays until IOResult takes it, so the tests take it right
 * after an expected failure. Reading works on a copy loaded at Reset, while writing flushes at
 * each call.
 */
#include "runtime/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/cp866.h"
#include "runtime/io_result.h"
#include "runtime/run_error.h"
#include "testsupport/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a fresh folder of its own, the current directory of the programs.
class TextFileTest : public ::testing::Test {
 protected:
  // IOResult is called for its side effect: a code left by an earlier test would otherwise mask
  // the first failure of this one.
  void SetUp() override {
    Previous = fs::current_path();
    fs::current_path(Dir.Path);
    IOResult();
  }
  // TearDown runs before the fixture's members are destroyed, so the process has left the scratch
  // folder by the time Dir goes.
  void TearDown() override { fs::current_path(Previous); }
  static std::string Bytes(const fs::path& path) { return ProgramRun::ReadAll(path); }
  static void Put(const fs::path& path, std::string_view bytes) {
    ProgramRun::WriteAll(path, std::string(bytes));
  }
  ProgramRun::ScratchDir Dir;
  fs::path Previous;
};

TEST_F(TextFileTest, WritesCp866WithCrLf) {
  TextFile f;
  ASSERT_TRUE(f.Rewrite("out"));
  f.WriteLn("Результаты измерений:"_cp866);
  f.Write(" 1.0E+00");
  f.Write("  3.271E+00");
  f.WriteLn();
  // Write-through: the bytes are there before the close.
  EXPECT_EQ(Bytes("out"),
            "\x90\xA5\xA7\xE3\xAB\xEC\xE2\xA0\xE2\xEB \xA8\xA7\xAC\xA5\xE0\xA5\xAD\xA8\xA9:\r\n"
            " 1.0E+00  3.271E+00\r\n");
  f.Close();
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(IOResult(), 0);
  ASSERT_TRUE(f.Append("out"));
  f.WriteLn("end");
  f.Close();
  EXPECT_EQ(Bytes("out").substr(Bytes("out").size() - 5), "end\r\n");
  ASSERT_TRUE(f.Rewrite("out"));  // truncates
  f.Close();
  EXPECT_EQ(Bytes("out"), "");
}

TEST_F(TextFileTest, ReadsRealsFreeFormWithoutPhantomValues) {
  TextFile out;
  ASSERT_TRUE(out.Rewrite("7"));
  out.WriteLn(" 1.0E-03  2.124E+00");
  out.WriteLn(" 1.9E+01 -3.271E+00");
  out.WriteLn("   ");
  out.WriteLn();
  out.Close();
  TextFile in;
  ASSERT_TRUE(in.Reset("7"));
  std::vector<std::pair<Real, Real>> points;
  // SeekEof passes blanks and line ends before it answers, so the blank lines at the end start no
  // third round. With Eof the loop would go on and add a point of two zeros.
  while (!in.SeekEof()) {
    const Real x = in.ReadReal();
    const Real y = in.ReadReal();
    in.SkipLine();
    points.emplace_back(x, y);
  }
  EXPECT_EQ(IOResult(), 0);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], std::make_pair(1e-3, 2.124));
  EXPECT_EQ(points[1], std::make_pair(19.0, -3.271));
}

TEST_F(TextFileTest, NumbersMaySpanLinesAndABadOneIsSkipped) {
  Put("data", "1\r\n\r\n  2 x3 4\n$10 40000 5\n");
  TextFile in;
  ASSERT_TRUE(in.Reset("data"));
  EXPECT_EQ(in.ReadReal(), 1);
  EXPECT_EQ(in.ReadReal(), 2);
  // The whole token "x3" is passed before it is converted, so the bad value costs one read and the
  // next one goes on at 4.
  EXPECT_EQ(in.ReadReal(), 0);
  EXPECT_EQ(IOResult(), 106);
  EXPECT_EQ(in.ReadReal(), 4);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(in.ReadInteger(), 16);
  EXPECT_EQ(in.ReadInteger(), 0);  // outside 16 bits
  EXPECT_EQ(IOResult(), 106);
  EXPECT_EQ(in.ReadInteger(), 5);
  EXPECT_TRUE(in.SeekEof());
  EXPECT_EQ(in.ReadReal(), 0);  // nothing left: 0, and no code
  EXPECT_EQ(IOResult(), 0);
}

TEST_F(TextFileTest, LineEndsAndCtrlZ) {
  struct Case {
    const char* Name;
    std::string Bytes;
  };
  const Case cases[] = {
      {"crlf", "ab c\r\n\r\nlast\r\n"},
      {"lf", "ab c\n\nlast\n"},
      {"cr", "ab c\r\rlast"},
      {"ctrlz", "ab c\r\n\r\nlast\r\n\x1A"},
      {"ctrlz-garbage", std::string("ab c\n\nlast\x1A junk\n\0", 17)},
  };
  for (const auto& c : cases) {
    Put(c.Name, c.Bytes);
    TextFile in;
    ASSERT_TRUE(in.Reset(c.Name)) << c.Name;
    EXPECT_EQ(in.ReadChars(2), "ab") << c.Name;
    EXPECT_FALSE(in.Eoln());
    EXPECT_EQ(in.ReadChars(10), " c") << c.Name;  // stops at the line end
    EXPECT_TRUE(in.Eoln());
    // ReadChars stopped on the line end without passing it, so SkipLine passes just that end and
    // leaves the empty second line for the next ReadLine.
    in.SkipLine();
    EXPECT_EQ(in.ReadLine(), "") << c.Name;
    EXPECT_EQ(in.ReadLine(), "last") << c.Name;
    // In the Ctrl-Z cases Reset has cut the data at the 0x1A byte, so the junk after it is not
    // seen as another line.
    EXPECT_TRUE(in.Eof()) << c.Name;
    EXPECT_EQ(in.ReadLine(), "");
  }
}

TEST_F(TextFileTest, OpenFailuresGiveDosCodes) {
  fs::create_directory("folder");
  TextFile f;
  EXPECT_FALSE(f.Reset("missing"));
  EXPECT_EQ(IOResult(), 2);
  EXPECT_FALSE(f.Reset(""));
  EXPECT_EQ(IOResult(), 2);
  EXPECT_FALSE(f.Reset("nofolder/file"));
  EXPECT_EQ(IOResult(), 2);
  // The same missing folder is code 2 for Reset but 3 here, because OpenForWriting turns ENOENT
  // into a missing path when it would create the file.
  EXPECT_FALSE(f.Rewrite("nofolder/file"));
  EXPECT_EQ(IOResult(), 3);
  EXPECT_FALSE(f.Append("missing"));
  EXPECT_EQ(IOResult(), 2);
  // Opening a folder read-only can succeed, so it is the fstat check in Reset that turns it down.
  EXPECT_FALSE(f.Reset("folder"));
  EXPECT_EQ(IOResult(), 5);
  EXPECT_FALSE(f.Rewrite("folder"));
  EXPECT_EQ(IOResult(), 5);
  Put("plain", "x");
  EXPECT_FALSE(f.Rewrite("plain/file"));
  EXPECT_EQ(IOResult(), 3);
  // A system call would stop at the NUL and open "plain", which exists. LocalName refuses the name
  // first, hence "not found".
  EXPECT_FALSE(f.Reset(std::string("plain\0x", 7)));
  EXPECT_EQ(IOResult(), 2);
  EXPECT_FALSE(f.IsOpen());
  if (geteuid() != 0) {  // root reads and writes past the permission bits
    fs::permissions("plain", fs::perms::none);
    EXPECT_FALSE(f.Reset("plain"));
    EXPECT_EQ(IOResult(), 5);
  }
}

// A device or a FIFO typed as a data file name must neither hang nor exhaust memory.
TEST_F(TextFileTest, DevicesAndFifosAreNotDataFiles) {
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  TextFile f;
  EXPECT_FALSE(f.Reset("/dev/zero"));
  EXPECT_EQ(IOResult(), 5);
  EXPECT_FALSE(f.Reset("pipe"));
  EXPECT_EQ(IOResult(), 5);
  EXPECT_FALSE(f.Rewrite("pipe"));  // no reader: the open fails instead of waiting for one
  EXPECT_NE(IOResult(), 0);
  EXPECT_FALSE(f.IsOpen());
}

TEST_F(TextFileTest, AFullDiskIsCode101) {
  TextFile f;
  // This device opens normally and refuses the data, so the failure comes only from the flush
  // inside Write.
  ASSERT_TRUE(f.Rewrite("/dev/full"));
  EXPECT_EQ(IOResult(), 0);
  f.WriteLn("x");
  EXPECT_EQ(IOResult(), 101);
  // Write clears the stream's error state after a failure, and the second call must report the
  // full disk again.
  f.Write("y");
  EXPECT_EQ(IOResult(), 101);
  f.Close();
}

TEST_F(TextFileTest, WrongDirectionAndClosedFiles) {
  TextFile f;
  f.Write("x");
  EXPECT_EQ(IOResult(), 103);
  // Eof answers true on a closed file, so a loop that waits for it ends, but it sets a code as
  // well.
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(IOResult(), 103);
  Put("data", "1\r\n");
  ASSERT_TRUE(f.Reset("data"));
  f.WriteLn("x");
  EXPECT_EQ(IOResult(), 105);
  // Opening closes whatever the object had open, so it can change from reading to writing without
  // a Close in between.
  ASSERT_TRUE(f.Rewrite("other"));
  EXPECT_EQ(f.ReadLine(), "");
  EXPECT_EQ(IOResult(), 104);
  f.Close();
  // The second Close finds nothing open and sets no code.
  f.Close();
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Bytes("data"), "1\r\n");
}

TEST_F(TextFileTest, NamesAreConvertedAndATrailingDotMeansNoExtension) {
  if (Cp866::LocaleCodeset() != "UTF-8") GTEST_SKIP() << "needs a UTF-8 locale";
  TextFile f;
  ASSERT_TRUE(f.Rewrite("Данные"_cp866));
  f.WriteLn("1");
  f.Close();
  EXPECT_TRUE(fs::exists(fs::u8path("Данные")));
  Put("Rout", "/tmp/\r\n");
  ASSERT_TRUE(f.Reset("Rout."));
  EXPECT_EQ(f.ReadLine(), "/tmp/");
}

// The screen writer is a plain function pointer and cannot carry state, so the captured text goes
// into a global.
std::string Screen;
void CaptureScreen(std::string_view text) {
  Screen += text;
}

TEST_F(TextFileTest, AnEmptyNameWritesToTheScreen) {
  SetScreenWriter(CaptureScreen);
  Screen.clear();
  TextFile f;
  ASSERT_TRUE(f.Rewrite(""));
  f.Write("ERROR");
  f.WriteLn(" !!");
  f.Close();
  ASSERT_TRUE(f.Append(""));
  f.WriteLn("again");
  // A null pointer brings back the stdout writer; without this, later screen output would still
  // land in Screen.
  SetScreenWriter(nullptr);
  // The line ends arrive here as CR LF, since only the stdout writer drops the CR.
  EXPECT_EQ(Screen, "ERROR !!\r\nagain\r\n");
  EXPECT_EQ(IOResult(), 0);
  EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

// Files still open when the program ends, one of them a global that the exit destroys: each is
// complete on the disk, and the exit touches nothing that is already gone (the sanitizers see it).
class TextFileDeathTest : public TextFileTest {};

TEST_F(TextFileDeathTest, FilesOpenAtTheEndAreCompleteWhateverTheOrderOfDestruction) {
  EXPECT_EXIT(
      {
        static TextFile global;
        TextFile local;
        global.Rewrite("global");
        local.Rewrite("local");
        global.WriteLn("g");
        local.WriteLn("l");
        RunTime::Halt(0);
      },
      ::testing::ExitedWithCode(0), "^$");
  // The child wrote into the folder it shares with this process, so the files can be read back
  // here. Their content needs no Close, because each Write has already flushed.
  EXPECT_EQ(Bytes("global"), "g\r\n");
  EXPECT_EQ(Bytes("local"), "l\r\n");
}

}  // namespace
