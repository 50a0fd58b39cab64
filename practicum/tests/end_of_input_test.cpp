// End of input with files open, in both editions: the program stops with its message and code 1,
// each open file complete on the disk, and nothing touched at exit that is already gone (the
// sanitizer build reports any such access on standard error).
#include <gtest/gtest.h>

#include "testsupport/fittext_fixture.h"

namespace {

using namespace FittextFixture;

struct OpenFileCase {
  const char* Program;
  const char* What;
  const char* Keys;
  const char* File;  // open when the input ends, or empty
  const char* Tail;  // how it ends then (text, LF line ends)
};

void PrintTo(const OpenFileCase& c, std::ostream* os) {
  *os << c.Program << ", " << c.What;
}

class EndOfInput : public ::testing::TestWithParam<OpenFileCase> {};

TEST_P(EndOfInput, StopsCleanlyWithTheFileComplete) {
  const OpenFileCase& c = GetParam();
  setenv("PROBLAB_GRAPHICS", "none", 1);
  ProgramRun::ScratchDir dir;
  dir.Write("7", Smooth);
  const auto run = ProgramRun::Run(c.Program, dir, c.Keys);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Errors, "problab: стандартный ввод кончился\n");
  if (*c.File == 0) return;
  ASSERT_TRUE(dir.Exists(c.File)) << run.Output;
  const std::string text = ResultText(dir.Read(c.File));
  const std::string tail = c.Tail;
  ASSERT_GE(text.size(), tail.size()) << text;
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, EndOfInput,
    ::testing::Values(
        OpenFileCase{"fittext", "at the family menu of stage 2", "2\n7\n0\n", "", ""},
        OpenFileCase{"fitgraph", "at the family menu of stage 2", "2\n7\n0\n", "", ""},
        OpenFileCase{"fittext", "at the parameter prompt of stage 2", "2\n7\n1\nr\n", "r", ""},
        OpenFileCase{"fitgraph", "at the parameter prompt of stage 2", "2\n7\n1\nr\n", "701", ""},
        OpenFileCase{"fittext", "after a stage-2 report", "2\n7\n1\nr\n2\n", "r",
                     "Sigma =  0.18017\n"},
        OpenFileCase{"fitgraph", "after a stage-2 report", "2\n7\n1\nr\n2\n", "r",
                     "Sigma =   0.18017\n"},
        OpenFileCase{"fitgraph", "the stage file after a stage-2 report", "2\n7\n1\nr\n2\n", "701",
                     "\n  8.0000 1.6016666667E+01\n"},
        OpenFileCase{"fitgraph", "in stage 1", "1\n7\n", "7Deviat", ""},
        OpenFileCase{"fitgraph", "in stage 3", "3\n7\n1\n2\n", "7Att", ""}));

}  // namespace
