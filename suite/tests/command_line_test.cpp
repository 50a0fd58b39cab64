// Every program's own command line: --help and --version answer without starting the work,
// anything else is refused before the console takes the terminal.
#include "suite/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cp866.h"
#include "suite/works.h"
#include "testsupport/program_run.h"

namespace Suite {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Work;
// failures then show the work's name instead of a dump of its bytes.
void PrintTo(const Work& work, std::ostream* os) {
  *os << work.Name;
}

}  // namespace Suite

namespace {

using ProgramRun::Lines;
using ProgramRun::RunBinary;
using ProgramRun::ScratchDir;

std::string Binary(std::string_view program) {
  return std::string(PROBLAB_BIN_DIR) + "/" + std::string(program);
}

// Holds no state of its own: it only carries the parameter, so that each TEST_P below runs once
// per work in the table.
class ProgramCommandLine : public testing::TestWithParam<Suite::Work> {};

TEST_P(ProgramCommandLine, HelpNamesTheWorkItsFilesAndItsSettings) {
  const Suite::Work& work = GetParam();
  ScratchDir dir;
  // Keys are waiting: a program that started its dialogue instead would show its first screen.
  const auto run = RunBinary(Binary(work.Name), {"--help"}, dir, "1\n1\n1\n");
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Errors, "");
  EXPECT_EQ(run.ScreenLog, "");
  const std::string name(work.Name);
  // rfind with position 0 can match only at the start, so this checks a prefix. The summary is
  // CP866 in the table and the captured output is compared as UTF-8.
  EXPECT_EQ(run.Output.rfind(name + " - " + Cp866::ToUtf8(work.Summary) + ".\n", 0), 0u)
      << run.Output;
  for (const char* part :
       {"--help", "--version", "PROBLAB_SCREEN_LOG", "LC_ALL", "PROBLAB_RECORD", "PROBLAB_REPLAY"})
    EXPECT_NE(run.Output.find(part), std::string::npos) << part;
  EXPECT_NE(run.Output.find(Cp866::ToUtf8(work.Files)), std::string::npos);
  // Comparing two truth values checks both directions: the setting must appear for a work that
  // uses it and be absent for one that does not.
  EXPECT_EQ(run.Output.find("PROBLAB_CLOCK") != std::string::npos, work.SeedsFromClock);
  EXPECT_EQ(run.Output.find("PROBLAB_PICTURES") != std::string::npos, work.ShowsPictures);
  EXPECT_EQ(run.Output.find("PROBLAB_GRAPHICS") != std::string::npos, work.ShowsPictures);
  // No typed answer ends a work with 106; only fitgraph, reading back a damaged stage file.
  EXPECT_EQ(run.Output.find("106") != std::string::npos, name == "fitgraph");
  // The help is read on 80 columns.
  for (const std::string& line : Lines(run.Output)) EXPECT_LE(Cp866::Utf8Length(line), 80u) << line;
}

TEST_P(ProgramCommandLine, VersionIsTheSuites) {
  ScratchDir dir;
  const auto run = RunBinary(Binary(GetParam().Name), {"--version"}, dir, "");
  EXPECT_EQ(run.ExitCode, 0);
  // The whole output is compared, so an extra line or a missing newline fails too.
  EXPECT_EQ(run.Output, std::string(GetParam().Name) + " (problab " PROBLAB_VERSION ")\n");
}

TEST_P(ProgramCommandLine, AnyOtherArgumentIsRefusedInOneLine) {
  struct Case {
    std::vector<std::string> Args;
    // The refused argument with its quotes, as the message must echo it. In the two-argument cases
    // it is the second one.
    std::string Named;
  };
  for (const Case& c : std::vector<Case>{{{"--bogus"}, "\"--bogus\""},
                                         {{"-h"}, "\"-h\""},
                                         {{"7"}, "\"7\""},
                                         {{"--help", "extra"}, "\"extra\""},
                                         {{"--version", "--help"}, "\"--help\""}}) {
    SCOPED_TRACE(c.Args.front());
    ScratchDir dir;
    const auto run = RunBinary(Binary(GetParam().Name), c.Args, dir, "1\n1\n1\n");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Output, "");
    EXPECT_EQ(run.ScreenLog, "");
    // An assertion rather than an expectation: without exactly one line the checks of its parts
    // below would mean little, so the test stops here.
    ASSERT_EQ(Lines(run.Errors).size(), 1u) << run.Errors;
    EXPECT_EQ(run.Errors.rfind(std::string(GetParam().Name) + ": ", 0), 0u);
    EXPECT_NE(run.Errors.find(c.Named), std::string::npos) << run.Errors;
    // The closing parenthesis ties the match to the hint at the end of the line; an echoed
    // "--help" is followed by a quote and cannot satisfy it.
    EXPECT_NE(run.Errors.find("--help)"), std::string::npos) << run.Errors;
  }
}

// The work's name becomes the test's suffix, so it must be unique in the table and made of
// characters that GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(EveryWork, ProgramCommandLine, testing::ValuesIn(Suite::Works()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ProgramCommandLine, WorksAreFoundByTheirExactName) {
  ASSERT_NE(Suite::FindWork("lab3"), nullptr);
  EXPECT_EQ(Suite::FindWork("lab3")->Name, "lab3");
  // Near misses: an empty name, a bare prefix, another number, another case, a trailing space, and
  // the launcher, which is not a work itself.
  for (const char* name : {"", "lab", "lab2", "LAB3", "lab3 ", "problab"})
    EXPECT_EQ(Suite::FindWork(name), nullptr) << name;
}

}  // namespace
