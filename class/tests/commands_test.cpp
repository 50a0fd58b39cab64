// problab class as a teacher uses it: the folder it makes, the codes it prints once and keeps
// only as hashes, the students it imports from a spreadsheet, and what it refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "class/class_folder.h"
#include "class/login.h"
#include "class_run.h"
#include "runtime/cp866.h"
#include "testsupport/program_run.h"

namespace {

namespace fs = std::filesystem;
using ClassRun::Codes;
using ClassRun::Problab;
using ProgramRun::Result;
using ProgramRun::ScratchDir;

// Reads the class file through the library and not through a command, so the tests see what was
// really stored. An unreadable file fails the test and gives an empty roster, with which the
// caller can go on.
Class::Roster RosterOf(const ScratchDir& dir, const std::string& name = "c") {
  std::string error;
  const auto roster = Class::LoadRoster((dir / name).string(), error);
  EXPECT_TRUE(roster.has_value()) << error;
  return roster.value_or(Class::Roster{});
}

// The one code a command printed.
std::string CodeOf(const Result& r) {
  const auto codes = Codes(r.Output);
  EXPECT_EQ(codes.size(), 1u) << r.Output << r.Errors;
  // EXPECT_EQ does not end the test, so an empty list is handled here; codes[0] would read past
  // its end.
  return codes.empty() ? std::string() : codes[0];
}

TEST(ClassCommands, InitMakesTheLayoutAndPrintsTheTeachersCodeOnce) {
  ScratchDir dir;
  const Result r = Problab(dir, {"init", "c"});
  ASSERT_EQ(r.ExitCode, 0) << r.Errors;
  EXPECT_NE(r.Output.find("Класс создан: c"), std::string::npos) << r.Output;
  for (const char* sub : {"c/variants", "c/students", "c/records"})
    EXPECT_TRUE(fs::is_directory(dir / sub)) << sub;
  struct stat st {};
  ASSERT_EQ(stat((dir / "c/class").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the hashes are the owner's only";
  const std::string code = CodeOf(r);
  const std::string file = dir.Read("c/class");
  EXPECT_EQ(file.find(code), std::string::npos) << "the code itself is never stored";
  // The first eight digits without their dash: substr(5, 4) skips the dash at index 4. The check
  // above would miss a code stored as bare digits.
  EXPECT_EQ(file.find(code.substr(0, 4) + code.substr(5, 4)), std::string::npos);
  const Class::Roster roster = RosterOf(dir);
  EXPECT_TRUE(roster.Students.empty());
  // The printed code must match the hash just read back, so what was shown and what was stored
  // belong together.
  const auto teacher = Class::VerifyCode(roster, "teacher", code);
  ASSERT_TRUE(teacher.has_value());
  EXPECT_TRUE(teacher->IsTeacher);
  // Another init of the same folder keeps the class as it was.
  const Result again = Problab(dir, {"init", "c"});
  EXPECT_EQ(again.ExitCode, 1);
  EXPECT_NE(again.Errors.find("\"c\" - уже каталог класса"), std::string::npos) << again.Errors;
  // The bytes are the same, so the teacher's hash was not replaced and the first code still works.
  EXPECT_EQ(dir.Read("c/class"), file);
  // Nothing is left beside the class file but its lock.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir / "c")) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"class", "class.lock", "records", "students", "variants"}));
}

TEST(ClassCommands, AddListAndResetKeepEachStudentsCodeWorking) {
  ScratchDir dir;
  ASSERT_EQ(Problab(dir, {"init", "c"}).ExitCode, 0);
  const Result ivanov = Problab(dir, {"add", "c", "ivanov", "Иванов Иван"});
  ASSERT_EQ(ivanov.ExitCode, 0) << ivanov.Errors;
  EXPECT_NE(ivanov.Output.find("ivanov (Иванов Иван)"), std::string::npos) << ivanov.Output;
  const std::string ivanovCode = CodeOf(ivanov);
  // The identifier uses a dot, a dash and a digit, and the name has outer spaces that the list
  // below must show trimmed.
  const Result petrova = Problab(dir, {"add", "c", "p.petrova-2", "  Петрова Ольга  "});
  ASSERT_EQ(petrova.ExitCode, 0) << petrova.Errors;
  const std::string petrovaCode = CodeOf(petrova);
  EXPECT_NE(ivanovCode, petrovaCode);

  // Attempt folders are made by hand in the form WORK-DATE-N, so that the list has two to count
  // for ivanov and none for the other student.
  fs::create_directories(dir / "c/records/ivanov/lab3-2026-12-30-1");
  fs::create_directories(dir / "c/records/ivanov/lab3-2026-12-30-2");
  const Result list = Problab(dir, {"list", "c"});
  ASSERT_EQ(list.ExitCode, 0) << list.Errors;
  // The whole output is compared, so the column widths count too: the longest name has 13
  // characters and two spaces after it, which puts the counts 15 characters after the start of the
  // names. Padding by bytes would shift the Cyrillic rows against each other.
  EXPECT_EQ(list.Output,
            "  Идентификатор  Имя            Попыток\n"
            "  ivanov         Иванов Иван    2\n"
            "  p.petrova-2    Петрова Ольга  0\n"
            "Студентов: 2\n");
  EXPECT_EQ(Codes(list.Output).size(), 0u);

  Class::Roster roster = RosterOf(dir);
  const auto who = Class::VerifyCode(roster, "ivanov", ivanovCode);
  ASSERT_TRUE(who.has_value());
  EXPECT_EQ(who->Name, "Иванов Иван");
  EXPECT_FALSE(who->IsTeacher);
  // A valid code under another's identifier opens nothing, and a student's code does not open the
  // teacher's login.
  EXPECT_FALSE(Class::VerifyCode(roster, "ivanov", petrovaCode).has_value());
  EXPECT_FALSE(Class::VerifyCode(roster, "teacher", ivanovCode).has_value());

  const Result reset = Problab(dir, {"reset", "c", "ivanov"});
  ASSERT_EQ(reset.ExitCode, 0) << reset.Errors;
  const std::string newCode = CodeOf(reset);
  // The roster in memory dates from before the reset, so it is read again; the earlier one would
  // still accept the old code.
  roster = RosterOf(dir);
  EXPECT_FALSE(Class::VerifyCode(roster, "ivanov", ivanovCode).has_value()) << "the old code ends";
  EXPECT_TRUE(Class::VerifyCode(roster, "ivanov", newCode).has_value());
  EXPECT_TRUE(Class::VerifyCode(roster, "p.petrova-2", petrovaCode).has_value())
      << "the others keep theirs";

  const Result teacher = Problab(dir, {"reset", "c", "teacher"});
  ASSERT_EQ(teacher.ExitCode, 0) << teacher.Errors;
  EXPECT_NE(teacher.Output.find("Новый код преподавателя"), std::string::npos);
  EXPECT_TRUE(Class::VerifyCode(RosterOf(dir), "teacher", CodeOf(teacher)).has_value());
}

TEST(ClassCommands, ImportTakesASpreadsheetsCsvAndPrintsTheCodesToHandOut) {
  ScratchDir dir;
  ASSERT_EQ(Problab(dir, {"init", "c"}).ExitCode, 0);
  // As a Russian spreadsheet saves it: a byte order mark, semicolons, CR LF, a heading row,
  // a quoted name with a semicolon and a quote in it, a further column, an empty line.
  dir.Write("group.csv",
            "\xEF\xBB\xBFНомер;ФИО;Группа\r\n"
            "s01;Андреев Андрей;101\r\n"
            "s02;\"Борисова \"\"Бэлла\"\"; мл.\";101\r\n"
            "\r\n"
            "s03;  Ёлкин Семён ;102\r\n");
  const Result r = Problab(dir, {"import", "c", "group.csv"});
  ASSERT_EQ(r.ExitCode, 0) << r.Errors;
  const auto codes = Codes(r.Output);
  ASSERT_EQ(codes.size(), 3u) << r.Output;
  EXPECT_NE(r.Output.find("Первая строка файла - заголовки: Номер"), std::string::npos) << r.Output;
  EXPECT_NE(r.Output.find("Добавлено студентов: 3"), std::string::npos);
  EXPECT_NE(r.Output.find("  Идентификатор  Имя                    Код\n"), std::string::npos)
      << r.Output;
  // The doubled quotes of the file come out as single ones and the semicolon stays in the name.
  // This is the longest name, 21 characters, so just two spaces part it from its code.
  EXPECT_NE(r.Output.find("  s02            Борисова \"Бэлла\"; мл.  " + codes[1] + "\n"),
            std::string::npos)
      << r.Output;
  const Class::Roster roster = RosterOf(dir);
  ASSERT_EQ(roster.Students.size(), 3u);
  const char* names[] = {"Андреев Андрей", "Борисова \"Бэлла\"; мл.", "Ёлкин Семён"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(roster.Students[i].Name, names[i]);
    // The codes are printed in the order of the rows, so each must open the student at the same
    // index.
    EXPECT_TRUE(Class::VerifyCode(roster, roster.Students[i].Id, codes[i]).has_value()) << i;
  }
  // The same file again adds nobody: every one of them is there already.
  const Result again = Problab(dir, {"import", "c", "group.csv"});
  EXPECT_EQ(again.ExitCode, 1);
  // Lines are counted as they stand in the file: the heading is 1, s01 is on 2, s02 on 3, the
  // empty line is 4 and s03 is on 5. Finding both messages shows that the import goes on past the
  // first refused row and reports the later ones too.
  EXPECT_NE(again.Errors.find("строка 2: студент \"s01\" уже есть в классе"), std::string::npos)
      << again.Errors;
  EXPECT_NE(again.Errors.find("строка 5: студент \"s03\" уже есть в классе"), std::string::npos)
      << again.Errors;
  EXPECT_EQ(RosterOf(dir).Students.size(), 3u);
}

TEST(ClassCommands, ImportOfAThirtyStudentsGroupGivesThirtyWorkingCodes) {
  ScratchDir dir;
  ASSERT_EQ(Problab(dir, {"init", "c"}).ExitCode, 0);
  // Commas part the fields here, where the file above has semicolons; the heading row must not
  // become a 31st student.
  std::string csv = "id,name\n";
  for (int i = 1; i <= 30; ++i)
    csv += "st" + std::to_string(i) + ",Студент " + std::to_string(i) + "\n";
  dir.Write("group.csv", csv);
  const Result r = Problab(dir, {"import", "c", "group.csv"});
  ASSERT_EQ(r.ExitCode, 0) << r.Errors;
  const auto codes = Codes(r.Output);
  ASSERT_EQ(codes.size(), 30u);
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 30u);
  const Class::Roster roster = RosterOf(dir);
  ASSERT_EQ(roster.Students.size(), 30u);
  // Students count from 1 and codes from 0, so st30 goes with codes[29]. The same code must fail
  // for st29, which it would open if the codes were shifted by one.
  EXPECT_TRUE(Class::VerifyCode(roster, "st30", codes[29]).has_value());
  EXPECT_FALSE(Class::VerifyCode(roster, "st29", codes[29]).has_value());
}

// Each case runs one command that must fail. The exit code is 2 where the arguments themselves are
// wrong, and 1 where the class or a file does not allow the command, so a bad identifier gives 2
// on the command line but 1 inside a CSV file.
TEST(ClassCommands, RefusesWhatItCannotDoAndLeavesTheClassAsItWas) {
  struct Case {
    const char* What;
    std::vector<std::string> Args;
    std::string Csv;  // group.csv, when the case imports one
    int ExitCode;
    const char* Says;
  };
  // Kept as written, each case on one or two lines, where the formatter would spread it out.
  // clang-format off
  const Case cases[] = {
      {"no verb", {}, "", 2, "нужна команда: init, add, import, list или reset"},
      {"unknown verb", {"remove", "c"}, "", 2, "неизвестная команда \"remove\""},
      {"help and more", {"--help", "add"}, "", 2, "лишний аргумент \"add\""},
      {"too few", {"add", "c", "x"}, "", 2, "add: не хватает аргументов, нужно КАТАЛОГ ИДЕНТИФИКАТОР"},
      {"too many", {"list", "c", "d"}, "", 2, "list: лишние аргументы, нужно КАТАЛОГ"},
      {"duplicate id", {"add", "c", "ivanov", "Другой Иванов"}, "", 1,
       "студент \"ivanov\" уже есть в классе"},
      {"path in id", {"add", "c", "../x", "Имя"}, "", 2, "недопустимый идентификатор \"../x\""},
      {"slash in id", {"add", "c", "a/b", "Имя"}, "", 2, "недопустимый идентификатор \"a/b\""},
      {"dot id", {"add", "c", ".", "Имя"}, "", 2, "недопустимый идентификатор \".\""},
      {"option id", {"add", "c", "-f", "Имя"}, "", 2, "недопустимый идентификатор \"-f\""},
      {"cyrillic id", {"add", "c", "иванов", "Имя"}, "", 2, "недопустимый идентификатор"},
      {"long id", {"add", "c", std::string(33, 'a'), "Имя"}, "", 2, "недопустимый идентификатор"},
      {"teacher's id", {"add", "c", "teacher", "Имя"}, "", 2, "недопустимый идентификатор \"teacher\""},
      {"empty name", {"add", "c", "x", "  "}, "", 2, "недопустимое имя"},
      {"name of two lines", {"add", "c", "x", "a\nb"}, "", 2, "недопустимое имя"},
      {"reset of nobody", {"reset", "c", "nobody"}, "", 1, "нет студента \"nobody\""},
      {"missing folder", {"list", "nowhere"}, "", 1, "\"nowhere\" - не каталог класса"},
      {"folder not a class", {"add", "plain", "x", "Имя"}, "", 1, "\"plain\" - не каталог класса"},
      {"reset outside a class", {"reset", "plain", "x"}, "", 1, "\"plain\" - не каталог класса"},
      {"import outside a class", {"import", "nowhere", "group.csv"}, "x,Имя\n", 1,
       "\"nowhere\" - не каталог класса"},
      {"missing csv", {"import", "c", "none.csv"}, "", 1, "\"none.csv\": No such file or directory"},
      {"endless csv", {"import", "c", "/dev/zero"}, "", 1, "\"/dev/zero\": файл больше 4 МиБ"},
      {"folder for csv", {"import", "c", "plain"}, "", 1, "\"plain\": Is a directory"},
      {"open quote", {"import", "c", "group.csv"}, "a1,Имя\na2,\"Имя\n", 1,
       "\"group.csv\", строка 2: кавычка не закрыта"},
      {"text after a quote", {"import", "c", "group.csv"}, "a1,\"Имя\"x\n", 1,
       "строка 1: текст после закрывающей кавычки"},
      {"not utf-8", {"import", "c", "group.csv"}, "a1,\xC8\xEC\xFF\n", 1,
       "строка 1: текст не в кодировке UTF-8"},
      {"one column", {"import", "c", "group.csv"}, "a1,Имя\na2\n", 1,
       "строка 2: нужны два поля: идентификатор и имя"},
      {"bad id in csv", {"import", "c", "group.csv"}, "a1,Имя\n../a2,Имя\n", 1,
       "строка 2: недопустимый идентификатор \"../a2\""},
      {"twice in csv", {"import", "c", "group.csv"}, "a1,Имя\na1,Имя\n", 1,
       "строка 2: идентификатор \"a1\" повторяется"},
      {"only headings", {"import", "c", "group.csv"}, "id,name\n", 1, "нет ни одного студента"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case gets a new folder, so nothing that one case leaves can change the next.
    ScratchDir dir;
    ASSERT_EQ(Problab(dir, {"init", "c"}).ExitCode, 0);
    ASSERT_EQ(Problab(dir, {"add", "c", "ivanov", "Иванов Иван"}).ExitCode, 0);
    fs::create_directory(dir / "plain");
    if (!c.Csv.empty()) dir.Write("group.csv", c.Csv);
    const std::string before = dir.Read("c/class");
    const Result r = Problab(dir, c.Args);
    EXPECT_EQ(r.ExitCode, c.ExitCode) << r.Errors;
    EXPECT_NE(r.Errors.find(c.Says), std::string::npos) << r.Errors;
    EXPECT_EQ(r.Errors.rfind("problab class: ", 0), 0u) << r.Errors;
    EXPECT_EQ(Codes(r.Output).size(), 0u) << r.Output;
    EXPECT_EQ(dir.Read("c/class"), before);
    // Taken from the class folder c, the identifier "../x" of one case would lead to this path.
    EXPECT_FALSE(fs::exists(dir / "x")) << "nothing made outside the class";
    // Commands aimed at a folder that is no class must not leave a lock or any other file in it.
    EXPECT_TRUE(fs::is_empty(dir / "plain"));
  }
}

TEST(ClassCommands, HelpIsRussianAndNamesEveryVerb) {
  ScratchDir dir;
  const Result r = Problab(dir, {"--help"});
  EXPECT_EQ(r.ExitCode, 0);
  for (const char* part :
       {"problab class init КАТАЛОГ", "add КАТАЛОГ ИДЕНТИФИКАТОР \"Имя\"", "import КАТАЛОГ ФАЙЛ",
        "list КАТАЛОГ", "reset КАТАЛОГ ИДЕНТИФИКАТОР", "преподавателя", "только его хеш"})
    EXPECT_NE(r.Output.find(part), std::string::npos) << part;
  // The limit is 80 characters and not bytes: a Cyrillic letter takes two bytes in UTF-8, so a
  // byte count would refuse lines that fit.
  for (const std::string& line : ProgramRun::Lines(r.Output))
    EXPECT_LE(Cp866::Utf8Length(line), 80u) << line;
  const Result launcher =
      ProgramRun::RunBinary(std::string(PROBLAB_BIN_DIR) + "/problab", {"--help"}, dir, "");
  EXPECT_NE(launcher.Output.find("problab class --help"), std::string::npos);
}

// Runs add under a KOI8-R locale: the name is typed and printed in that codeset, while the class
// file keeps UTF-8.
TEST(ClassCommands, SpeaksTheCodesetOfTheLocale) {
  ScratchDir dir;
  const std::string locales = ProgramRun::Koi8Locales(dir);
  if (locales.empty()) GTEST_SKIP() << "localedef cannot make ru_RU.KOI8-R here";
  ASSERT_EQ(Problab(dir, {"init", "c"}).ExitCode, 0);
  // "Иванов" as a KOI8-R terminal types it.
  const Result r = Problab(dir, {"add", "c", "ivanov", "\xE9\xD7\xC1\xCE\xCF\xD7"},
                           {"LC_ALL=ru_RU.KOI8-R", "LOCPATH=" + locales});
  ASSERT_EQ(r.ExitCode, 0) << r.Errors;
  // The name came as one byte a letter, yet it equals the UTF-8 literal, so it was converted on
  // the way in. On an empty roster at(0) throws, where [0] would read past the end.
  EXPECT_EQ(RosterOf(dir).Students.at(0).Name, "Иванов");
  // The same six bytes come back, so the name is converted again on the way out.
  EXPECT_NE(r.Output.find("ivanov (\xE9\xD7\xC1\xCE\xCF\xD7)"), std::string::npos) << r.Output;
}

}  // namespace
