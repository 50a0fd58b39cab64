// problab check over a class: a folder of records, each fault named in its row (an edited
// transcript, a record ended early, a copy of another's work, a record made on other files, a
// record outside the lesson), the same table as CSV and as a page linking each replay's report.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "launcher/lesson.h"
#include "record/tests/golden_records.h"
#include "testsupport/program_run.h"

namespace {

namespace fs = std::filesystem;
using ProgramRun::ReadAll;
using ProgramRun::ScratchDir;
using ProgramRun::WriteAll;

const std::string Bin = PROBLAB_BIN_DIR;

// A record made now: program run on keys in a folder holding files, kept in rec.
void RecordLive(const fs::path& rec, const std::string& program, const std::string& keys,
                const std::map<std::string, std::string>& files = {}) {
  ScratchDir work;
  for (const auto& [name, bytes] : files) work.Write(name, bytes);
  setenv("PROBLAB_RECORD", rec.c_str(), 1);
  setenv("PROBLAB_GRAPHICS", "none", 1);
  ProgramRun::Run(program, work, keys);
  unsetenv("PROBLAB_RECORD");
}

// The table's rows by record: the last column, the verdict and its notes.
std::map<std::string, std::string> Verdicts(const std::string& table) {
  std::map<std::string, std::string> rows;
  const std::regex row(R"(^(\S+)\s+\S+\s+[0-9-]{10} [0-9:]{8}\s+\S+\s+(.*)$)");
  for (const std::string& line : ProgramRun::Lines(table)) {
    std::smatch m;
    if (std::regex_match(line, m, row)) rows[m[1]] = m[2];
  }
  return rows;
}

class ClassCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path records = Class.Path;
    GoldenRecords::Copy("lab1-stages", records / "anna");
    // An edited figure in the transcript.
    GoldenRecords::Copy("lab3-two-passes", records / "boris");
    const std::string t = ReadAll(records / "boris/transcript.txt");
    WriteAll(records / "boris/transcript.txt",
             std::regex_replace(t, std::regex("Пирсона g= *[0-9]"), "Пирсона g= 9"));
    // The same work handed in twice.
    GoldenRecords::Copy("lab7-orders", records / "galina");
    GoldenRecords::Copy("lab7-orders", records / "dmitri");
    // Ended by the end of input.
    RecordLive(records / "vera", "lab3", "\n7\n50\n");
    // Made on a variant file that is not the teacher's.
    const std::string variant =
        ReadAll(fs::path(PROBLAB_SOURCE_DIR) / "fitgraph/tests/data/variant2");
    RecordLive(records / "egor", "fittext",
               "1\n2\n2\n2\n2\n2\n2\n2\n3\n1\n1\nn2\nn3\ny2\n4\nres1\n2\ny1\nres1\ny3\nn0\ny",
               {{"2", std::regex_replace(variant, std::regex("1.742E-01"), "1.743E-01")}});
    Teacher.Write("2", variant);
  }
  ScratchDir Class, Teacher, Out;
};

TEST_F(ClassCheck, NamesEachFaultInItsRow) {
  const auto r = ProgramRun::RunBinary(
      Bin + "/problab",
      {"check", "--files", Teacher.Path.string(), "--lesson", "2026-01-01 00:00-23:59", "--html",
       (Out / "class.html").string(), "--csv", (Out / "class.csv").string(), Class.Path.string()},
      Out, "");
  EXPECT_EQ(r.ExitCode, 1) << r.Output << r.Errors;
  const auto rows = Verdicts(r.Output);
  ASSERT_EQ(rows.size(), 6u) << r.Output;
  const std::string fixed = "; часы заданы PROBLAB_CLOCK";
  EXPECT_EQ(rows.at("anna"), "подтверждена" + fixed);
  EXPECT_EQ(rows.at("boris").rfind("отличается в строке ", 0), 0u) << rows.at("boris");
  EXPECT_EQ(rows.at("galina"),
            "подтверждена" + fixed + "; та же работа (те же часы и клавиши), что dmitri");
  EXPECT_EQ(rows.at("dmitri"),
            "подтверждена" + fixed + "; та же работа (те же часы и клавиши), что galina");
  EXPECT_EQ(rows.at("vera"), "оборвана (кончился ввод)" + fixed + "; вне урока");
  EXPECT_EQ(rows.at("egor"), "сделана на других файлах: files/2 не совпадает с файлом 2 в " +
                                 Teacher.Path.string() + fixed + "; вне урока");
  EXPECT_NE(r.Output.find("Итого записей: 6; подтверждены: 3; не подтверждены: 3; копии: 2; "
                          "часы заданы: 6; вне урока: 2; требуют внимания: 6."),
            std::string::npos)
      << r.Output;

  const std::string csv = ReadAll(Out / "class.csv");
  EXPECT_EQ(ProgramRun::Lines(csv).size(), 7u);
  EXPECT_NE(csv.find("\"anna\",\"lab1\",\"2026-01-01 00:00:00\",\"10:20:30.40\",\"подтверждена"),
            std::string::npos)
      << csv;
  // Each row links to the replay's own report, written beside the page.
  const std::string page = ReadAll(Out / "class.html");
  const std::regex link("<a href=\"([^\"]+)\">([^<]+)</a>");
  int links = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator();
       ++it, ++links) {
    const std::string report = ReadAll(Out / (*it)[1].str());
    EXPECT_NE(report.find("</html>"), std::string::npos) << (*it)[1];
  }
  // egor's too, replayed on the files of the record, which are not the teacher's.
  EXPECT_EQ(links, 6) << page;
}

TEST_F(ClassCheck, OneRecordOrSeveralFoldersAlike) {
  const auto one =
      ProgramRun::RunBinary(Bin + "/problab", {"check", (Class / "anna").string()}, Out, "");
  EXPECT_EQ(Verdicts(one.Output).size(), 1u) << one.Output;
  const auto none = ProgramRun::RunBinary(Bin + "/problab", {"check", Out.Path.string()}, Out, "");
  EXPECT_EQ(none.ExitCode, 2);
  EXPECT_NE(none.Errors.find("записей не найдено"), std::string::npos) << none.Errors;
}

// A session spoiled by hand: one that cannot be read whole is damaged and still shows its work,
// date and first clock; terminal commands in its lines or its folder's name are spelled out, and
// a name that is a formula stays text in the CSV.
TEST(ClassCheckOfSpoiledRecords, NamesThemDamagedAndPassesNoTerminalCommand) {
  ScratchDir records, out;
  const fs::path cut = GoldenRecords::Copy("vargen-variant", records / "cut");
  WriteAll(cut / "session", ReadAll(cut / "session") + "key Enter\n");
  const fs::path dated = GoldenRecords::Copy("vargen-variant", records / "dated\x1b]2;owned\x07");
  const std::string session = ReadAll(dated / "session");
  WriteAll(dated / "session", std::regex_replace(session, std::regex("\ndate [^\n]*"),
                                                 "\ndate \x1b[2J2026-01-01"));
  GoldenRecords::Copy("vargen-variant", records / "=HYPERLINK(\"http:x\")");
  const auto r = ProgramRun::RunBinary(
      Bin + "/problab", {"check", "--csv", (out / "class.csv").string(), records.Path.string()},
      out, "");
  EXPECT_EQ(r.ExitCode, 1) << r.Output << r.Errors;
  // A name that a spreadsheet would take for a formula stays text there.
  EXPECT_NE(ReadAll(out / "class.csv").find("\r\n\"'=HYPERLINK(\"\"http:x\"\")\",\"vargen\""),
            std::string::npos)
      << ReadAll(out / "class.csv");
  EXPECT_EQ((r.Output + r.Errors).find_first_of("\x1b\x07"), std::string::npos) << r.Output;
  const std::regex damaged(
      R"((^|\n)cut +vargen +2026-01-01 00:00:00 +10:20:30\.40 +повреждена: session, строка [0-9]+: строка после строки end\n)");
  EXPECT_TRUE(std::regex_search(r.Output, damaged)) << r.Output;
  EXPECT_NE(r.Output.find("dated\\x1b]2;owned\\x07  vargen  \\x1b[2J2026-01-01 "), std::string::npos)
      << r.Output;
}

TEST(Lesson, TakesADayOrTwoDaysAndHoldsItsHours) {
  const struct {
    const char* Text;
    const char* From;  // nullptr: refused
    const char* To;
  } cases[] = {
      {"2026-12-30 09:00-10:30", "2026-12-30 09:00:00", "2026-12-30 10:30:00"},
      {"2026-12-30T09:00:15-2026-12-31 01:00", "2026-12-30 09:00:15", "2026-12-31 01:00:00"},
      {"2026-12-30 10:30-09:00", nullptr, nullptr},
      {"2026-12-30 25:00-26:00", nullptr, nullptr},
      {"09:00-10:30", nullptr, nullptr},
      {"2026-12-30 09:00-10:30x", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const auto lesson = Launcher::ParseLesson(c.Text);
    ASSERT_EQ(lesson.has_value(), c.From != nullptr) << c.Text;
    if (!lesson) continue;
    EXPECT_EQ(lesson->From, c.From);
    EXPECT_EQ(lesson->To, c.To);
  }
  const auto day = Launcher::ParseLesson("2026-12-30 09:00-10:30");
  EXPECT_TRUE(day->HoldsDate("2026-12-30 09:15:02"));
  EXPECT_FALSE(day->HoldsDate("2026-12-30 10:31:00"));
  EXPECT_TRUE(day->HoldsClock("10:30:00.00"));
  EXPECT_FALSE(day->HoldsClock("08:59:59.99"));
  const auto night = Launcher::ParseLesson("2026-12-30 23:00-2026-12-31 01:00");
  EXPECT_TRUE(night->HoldsClock("00:30:00.00"));
  EXPECT_FALSE(night->HoldsClock("12:00:00.00"));
}

}  // namespace

// With the teacher's files, a file the record kept that the teacher's folder does not hold is
// the student's own (a result of an earlier session, read back by the next stage): it is not
// judged, while a variant of the teacher's name that differs still is.
TEST(ReplayWithTeachersFiles, JudgesTheTeachersNamesOnly) {
  ScratchDir work, teacher, records, out;
  const std::string variant =
      ReadAll(fs::path(PROBLAB_SOURCE_DIR) / "fitgraph/tests/data/variant2");
  const std::string keys =
      "1\n2\n2\n2\n2\n2\n2\n2\n3\n1\n1\nn2\nn3\ny2\n4\nres1\n2\ny1\nres1\ny3\nn0\ny";
  work.Write("2", variant);
  teacher.Write("2", variant);
  setenv("PROBLAB_GRAPHICS", "none", 1);
  ProgramRun::Run("fittext", work, keys);  // an earlier session leaves res1 behind
  setenv("PROBLAB_RECORD", (records / "zhanna").c_str(), 1);
  ProgramRun::Run("fittext", work, keys);
  unsetenv("PROBLAB_RECORD");
  ASSERT_NE(ReadAll(records / "zhanna/session").find("\nfile res1\n"), std::string::npos);

  const auto own = ProgramRun::RunBinary(
      Bin + "/problab", {"replay", (records / "zhanna").string(), "--files", teacher.Path.string()},
      out, "");
  EXPECT_EQ(own.Errors.find("других файлах"), std::string::npos) << own.Errors;
  EXPECT_EQ(own.Output.find("других файлах"), std::string::npos) << own.Output;

  teacher.Write("2", std::regex_replace(variant, std::regex("1.742E-01"), "1.743E-01"));
  const auto other = ProgramRun::RunBinary(
      Bin + "/problab", {"replay", (records / "zhanna").string(), "--files", teacher.Path.string()},
      out, "");
  EXPECT_EQ(other.ExitCode, 5) << other.Output << other.Errors;
  EXPECT_NE((other.Output + other.Errors).find("files/2 не совпадает"), std::string::npos)
      << other.Output << other.Errors;
}
