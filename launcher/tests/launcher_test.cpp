// The problab command: its list, help and version, what it refuses, and the work it starts
// with the exit code, arguments, environment and standard input that it hands on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/cp866.h"
#include "runtime/sanitized.h"
#include "suite/works.h"
#include "testsupport/program_run.h"

namespace {

namespace fs = std::filesystem;
using ProgramRun::Lines;
using ProgramRun::Result;
using ProgramRun::RunBinary;
using ProgramRun::ScratchDir;

const std::string Launcher = std::string(PROBLAB_BIN_DIR) + "/problab";

// The folder is local to the call, so a test that looks at files left behind makes its own
// ScratchDir and calls RunBinary itself.
Result Problab(const std::vector<std::string>& args, const std::string& keys = "") {
  ScratchDir dir;
  return RunBinary(Launcher, args, dir, keys);
}

// Counts characters, not bytes: a Cyrillic letter takes two bytes in UTF-8, so size() would make
// 50 letters 100 columns.
void ExpectFitsIn80Columns(const std::string& text) {
  for (const std::string& line : Lines(text)) EXPECT_LE(Cp866::Utf8Length(line), 80u) << line;
}

TEST(Launcher, AloneListsEveryWorkWithItsLine) {
  const Result r = Problab({});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Errors, "");
  ExpectFitsIn80Columns(r.Output);
  const auto lines = Lines(r.Output);
  // The two extra lines are the heading above the works and the hint on starting one below them.
  ASSERT_EQ(lines.size(), Suite::Works().size() + 2) << r.Output;
  for (std::size_t i = 0; i < Suite::Works().size(); ++i) {
    const Suite::Work& w = Suite::Works()[i];
    std::string name(w.Name);
    // The same width as in List, which also cuts a longer name; change both together.
    name.resize(10, ' ');
    // i + 1 steps over the heading. The summary is kept in CP866 while the launcher's output here
    // is UTF-8, hence the conversion.
    EXPECT_EQ(lines[i + 1], "  " + name + Cp866::ToUtf8(w.Summary));
  }
}

TEST(Launcher, HelpShowsEveryCommandAndVersionTheSuites) {
  const Result help = Problab({"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  ExpectFitsIn80Columns(help.Output);
  for (const char* part : {"problab ПРОГРАММА", "--record КАТАЛОГ ПРОГРАММА", "запись сеанса",
                           "replay КАТАЛОГ", "повтор сеанса", "--version", "man problab"})
    EXPECT_NE(help.Output.find(part), std::string::npos) << part;
  const Result version = Problab({"--version"});
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_EQ(version.Output, "problab " PROBLAB_VERSION "\n");
}

TEST(Launcher, RefusesWhatItCannotRunInOneLine) {
  struct Case {
    std::vector<std::string> Args;
    const char* Says;
  };
  // No "rec" folder exists in the scratch folder, yet the two "не хватает значения" cases of
  // replay hold, since Replay goes through its options before it opens the session. In "replay a
  // b" the "b" stands where an option is expected. "sh" is refused although systems have such a
  // program, because the name must be in the list of works.
  const Case cases[] = {
      {{"lab2"}, "нет работы \"lab2\""},
      {{"LAB3"}, "нет работы \"LAB3\""},
      {{"--bogus"}, "неизвестный аргумент \"--bogus\""},
      {{"--help", "lab3"}, "лишний аргумент \"lab3\""},
      {{"--record", "dir"}, "--record КАТАЛОГ ПРОГРАММА"},
      {{"--record", "dir", "sh"}, "нет работы \"sh\""},
      {{"replay"}, "replay: нужен один аргумент"},
      {{"replay", "a", "b"}, "replay: нужен один аргумент"},
      {{"replay", "/nonexistent"}, "не удается прочитать \"/nonexistent/session\""},
      {{"replay", "rec", "--report"}, "--report: не хватает значения"},
      {{"replay", "rec", "--files"}, "--files: не хватает значения"},
      {{"check"}, "check: нужен хотя бы один КАТАЛОГ записей"},
      {{"check", "--jobs", "0", "rec"}, "--jobs 0: нужно число от 1 до 256"},
      {{"check", "--lesson", "вчера", "rec"}, "урок задают как"},
      {{"check", "--bogus", "rec"}, "неизвестный аргумент \"--bogus\""},
      {{"check", "/nonexistent"}, "записей не найдено (в /nonexistent нет записей)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args.front());
    const Result r = Problab(c.Args, "1\n");
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Output, "");
    ASSERT_EQ(Lines(r.Errors).size(), 1u) << r.Errors;
    // rfind from position 0 can match at the very start alone, so this tests for a prefix.
    EXPECT_EQ(r.Errors.rfind("problab: ", 0), 0u) << r.Errors;
    EXPECT_NE(r.Errors.find(c.Says), std::string::npos) << r.Errors;
  }
}

// A refusal names the help as the command was typed, and echoes a long argument cut.
TEST(Launcher, RefusalsNameTheHelpAsTypedAndCutALongArgument) {
  const std::string lab3 = std::string(PROBLAB_BIN_DIR) + "/lab3";
  const std::string pasted(131000, 'x');
  const std::string cut = std::string(60, 'x') + "...";
  struct Case {
    std::string Binary;
    std::vector<std::string> Args;
    std::string Errors;
  };
  // The launcher gives the work an argv[0] of its own path, a blank and the name, so the hint
  // reads "…/problab lab3 --help" through the launcher and "…/lab3 --help" when started directly.
  // The last two cases show that the limit counts characters: 59 "x" and one "ж" are 60 characters
  // in 61 bytes and come back whole, while 60 "x" and two "ж" are 62 characters and are cut to 60
  // and three dots.
  const Case cases[] = {
      {Launcher,
       {"lab3", "--bogus"},
       "lab3: неизвестный аргумент \"--bogus\" (справка: " + Launcher + " lab3 --help)\n"},
      {lab3,
       {"--bogus"},
       "lab3: неизвестный аргумент \"--bogus\" (справка: " + lab3 + " --help)\n"},
      {Launcher,
       {"lab3", "--help", pasted},
       "lab3: лишний аргумент \"" + cut + "\" (справка: " + Launcher + " lab3 --help)\n"},
      {Launcher, {pasted}, "problab: нет работы \"" + cut + "\" (список работ: problab)\n"},
      {Launcher,
       {"lab3", std::string(59, 'x') + "ж"},
       "lab3: неизвестный аргумент \"" + std::string(59, 'x') + "ж\" (справка: " + Launcher +
           " lab3 --help)\n"},
      {Launcher,
       {"lab3", std::string(60, 'x') + "жж"},
       "lab3: неизвестный аргумент \"" + cut + "\" (справка: " + Launcher + " lab3 --help)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Errors.substr(0, 40));
    ScratchDir dir;
    const Result r = RunBinary(c.Binary, c.Args, dir, "");
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Errors, c.Errors);
  }
}

// In a single-byte locale the launcher writes what it says in that codeset, as the programs do.
TEST(Launcher, WritesInTheCodesetOfTheLocale) {
  ScratchDir dir;
  const std::string locales = ProgramRun::Koi8Locales(dir);
  if (locales.empty()) GTEST_SKIP() << "localedef cannot make ru_RU.KOI8-R here";
  // The list, the help, a refusal by the launcher itself and the help of a work it starts: the
  // codeset has to hold on both output streams and across the exec.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{}, {"--help"}, {"nosuch"}, {"lab1", "--help"}}) {
    std::string words;
    for (const std::string& a : args) words += " " + a;
    SCOPED_TRACE(words);
    ProgramRun::Spec koi8;
    koi8.Argv = {Launcher};
    koi8.Argv.insert(koi8.Argv.end(), args.begin(), args.end());
    koi8.Dir = dir.Path;
    // LOCPATH points the C library at the locale just built, and LC_ALL outranks the other locale
    // variables that may be set.
    koi8.Env = {"LOCPATH=" + locales, "LC_ALL=ru_RU.KOI8-R"};
    const Result inKoi8 = ProgramRun::Run(koi8);
    const Result utf8 = Problab(args);
    // The refusal speaks on standard error and the others on standard output, so both are joined.
    // The search for "работ" keeps two empty outputs from passing as equal.
    const std::string said = utf8.Output + utf8.Errors;
    EXPECT_NE(said.find("работ"), std::string::npos) << said;
    // The UTF-8 run is the reference: recoded to KOI8-R it must match the other run byte for byte.
    EXPECT_EQ(inKoi8.Output + inKoi8.Errors, Cp866::Convert(said, "UTF-8", "KOI8-R"));
  }
}

// The real programs through the launcher of the build tree: the same run as started directly,
// exit code included.
TEST(Launcher, StartsTheWorkInTheCurrentDirectoryWithItsExitCode) {
  struct Case {
    const char* Program;
    std::vector<std::string> Args;
    std::string Keys;
    int ExitCode;
  };
  const Case cases[] = {
      {"vargen", {}, "3\nn", 0},
      {"lab1", {}, "", 1},              // standard input ends at the first question
      {"lab7", {}, "\n\n1\nabc\n", 1},  // rubbish for the variant is asked for again
      {"lab7", {"--bogus"}, "", 2},     // an argument the work refuses
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Program);
    // Works may leave files in their current directory, as vargen does below, so each run gets a
    // folder of its own and cannot meet the other's results.
    ScratchDir viaLauncher, direct;
    std::vector<std::string> args{c.Program};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const Result launched = RunBinary(Launcher, args, viaLauncher, c.Keys);
    const Result started =
        RunBinary(std::string(PROBLAB_BIN_DIR) + "/" + c.Program, c.Args, direct, c.Keys);
    // The code from the table is checked as well as the direct run's, since two runs that fail
    // alike would still be equal.
    EXPECT_EQ(launched.ExitCode, c.ExitCode) << launched.Errors;
    EXPECT_EQ(launched.ExitCode, started.ExitCode);
    EXPECT_EQ(launched.Output, started.Output);
    EXPECT_EQ(launched.ScreenLog, started.ScreenLog);
  }
  // vargen names its files after the variant typed, so "4" must leave "4" and "4Ideal" in the
  // directory the launcher was started from.
  ScratchDir dir;
  ASSERT_EQ(RunBinary(Launcher, {"vargen"}, dir, "4\nn").ExitCode, 0);
  EXPECT_TRUE(dir.Exists("4"));
  EXPECT_TRUE(dir.Exists("4Ideal"));
}

// A copy of the launcher in a tree of its own, with a stand-in for lab1 that shows what it was
// given: the launcher finds it relative to its own file, wherever that is.
class StandInTree : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path bin = Tree.Path / "bin";
    fs::create_directories(bin);
    // A copy, not a symbolic link: /proc/self/exe gives the resolved file, so a link would lead
    // the launcher back to the build tree.
    fs::copy_file(Launcher, bin / "problab");
    const fs::path programs = (bin / PROBLAB_PROGRAM_DIR_FROM_LAUNCHER).lexically_normal();
    fs::create_directories(programs);
    ProgramRun::WriteAll(programs / "lab1",
                         "#!/bin/sh\n"
                         "echo \"args:$*\"\n"
                         "echo \"record:${PROBLAB_RECORD-unset} replay:${PROBLAB_REPLAY-unset}\"\n"
                         "echo \"stdin:$(cat)\"\n"
                         "echo \"cwd:$(pwd)\"\n"
                         "exit 42\n");
    // execv needs the execute permission, which a newly written file does not normally have.
    fs::permissions(programs / "lab1", fs::perms::owner_all);
  }
  // Runs in Work, apart from Tree, so a launcher that looked for programs in the current directory
  // would find none.
  Result Run(const std::vector<std::string>& args, const std::string& keys = "typed") {
    return RunBinary((Tree.Path / "bin" / "problab").string(), args, Work, keys);
  }
  ScratchDir Tree, Work;
};

TEST_F(StandInTree, HandsOnArgumentsInputAndExitCode) {
  // "--version" after the name belongs to the work: main compares the first argument alone with
  // its own options.
  const Result r = Run({"lab1", "--version", "two words"});
  EXPECT_EQ(r.ExitCode, 42);
  EXPECT_EQ(r.Output, "args:--version two words\nrecord:unset replay:unset\nstdin:typed\ncwd:" +
                          fs::canonical(Work.Path).string() + "\n");
}

TEST_F(StandInTree, RecordSetsOnlyTheRecordFolder) {
  const Result r = Run({"--record", "rec", "lab1", "x"});
  EXPECT_EQ(r.ExitCode, 42);
  EXPECT_EQ(Lines(r.Output).at(0), "args:x");
  EXPECT_EQ(Lines(r.Output).at(1), "record:rec replay:unset");
  EXPECT_EQ(Lines(r.Output).at(2), "stdin:typed");
}

TEST_F(StandInTree, ReplayRunsTheProgramOfTheSessionWithoutTheKeyboard) {
  fs::create_directory(Work / "rec");
  // The program stands on the second line, so the first must be passed over, and the lines end in
  // CR LF: a CR left on the name would make it no known work.
  Work.Write("rec/session", "problab session\r\nprogram lab1\r\nclock 10:20:30.40\r\n");
  const Result r = Run({"replay", "rec"});
  EXPECT_EQ(r.ExitCode, 42) << r.Errors;
  EXPECT_EQ(Lines(r.Output).at(0), "args:");
  EXPECT_EQ(Lines(r.Output).at(1), "record:unset replay:rec");
  // Run supplies "typed" as input by default, yet the work reads nothing, because Replay puts
  // /dev/null in place of standard input before the exec.
  EXPECT_EQ(Lines(r.Output).at(2), "stdin:");
}

TEST_F(StandInTree, ReplayRefusesASessionOfNoWork) {
  fs::create_directory(Work / "rec");
  // The first two lines do name a program, but FindWork is asked before a path is built, so
  // neither a foreign name nor one with ".." gets as far as execv. The third text yields no name.
  for (const char* session : {"program sh\n", "program ../../bin/sh\n", "no program line\n"}) {
    Work.Write("rec/session", session);
    const Result r = Run({"replay", "rec"});
    EXPECT_EQ(r.ExitCode, 2) << session;
    EXPECT_EQ(r.Output, "");
    EXPECT_EQ(Lines(r.Errors).size(), 1u) << r.Errors;
    EXPECT_NE(r.Errors.find("program ИМЯ"), std::string::npos) << r.Errors;
  }
  fs::create_directory(Work / "dir");
  // Here "session" exists but is a folder, and the refusal is about reading it, not about a
  // missing program line.
  fs::create_directory(Work / "dir" / "session");
  const Result folder = Run({"replay", "dir"});
  EXPECT_EQ(folder.ExitCode, 2);
  EXPECT_NE(folder.Errors.find("не удается прочитать"), std::string::npos) << folder.Errors;
}

TEST_F(StandInTree, AMissingProgramIsReportedNotSearchedElsewhere) {
  // lab3 is a known work, so it passes FindWork, but this tree holds lab1 alone and execv fails:
  // 127, not the 2 of a refused command.
  const Result r = Run({"lab3"});
  EXPECT_EQ(r.ExitCode, 127);
  // The launcher reports the path it built from its resolved location, so the expected one is made
  // from the canonical bin folder with its ".." taken out.
  const fs::path program =
      (fs::canonical(Tree.Path / "bin") / PROBLAB_PROGRAM_DIR_FROM_LAUNCHER / "lab3")
          .lexically_normal();
  EXPECT_EQ(r.Errors,
            "problab: не удается запустить " + program.string() + ": No such file or directory\n");
}

// Without /proc the launcher cannot tell its own folder; argv[0] is whatever its caller chose,
// so it refuses instead of starting a program from the folder argv[0] names.
TEST_F(StandInTree, WithoutProcItRefusesRatherThanTrustArgv0) {
  // Tries the namespace on a harmless command first, so that a system that forbids it skips the
  // test instead of failing it.
  if (geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0)
    GTEST_SKIP() << "skipped: a mount namespace needs root and unshare";
#if PROBLAB_SANITIZED
  GTEST_SKIP() << "skipped: the sanitizers' run time itself needs /proc";
#endif
  ScratchDir fake;  // a tree of eve's, with its own stand-in lab1
  fs::copy(Tree.Path, fake.Path, fs::copy_options::recursive);
  const std::string launcher = (Tree.Path / "bin" / "problab").string();
  // /proc is unmounted inside the new mount namespace, so the rest of the system keeps its own; -l
  // detaches it even while in use. "exec -a", which needs bash, then runs the real launcher under
  // the fake path as argv[0]. LC_ALL keeps the messages in UTF-8 and the system's error text in
  // English, as compared below.
  const std::string cmd = "cd '" + Work.Path.string() +
                          "' && LC_ALL=C.UTF-8 unshare -m bash -c 'umount -l /proc && exec -a \"" +
                          (fake / "bin" / "problab").string() + "\" \"" + launcher +
                          "\" lab1' > out 2> err < /dev/null";
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status, so the exit code can be taken from it only after a normal
  // exit is confirmed.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 127);
  EXPECT_EQ(Work.Read("out"), "");  // neither stand-in ran
  EXPECT_EQ(Work.Read("err"),
            "problab: не удается узнать, где установлены работы: не читается /proc/self/exe: No "
            "such file or directory (нужна смонтированная файловая система /proc)\n");
}

}  // namespace
