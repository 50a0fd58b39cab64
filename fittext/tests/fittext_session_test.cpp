// Whole runs of fittext compared with their expected transcripts and result files.
#include <gtest/gtest.h>

#include "testsupport/fittext_fixture.h"

namespace {

using namespace FittextFixture;
using ProgramRun::Expected;
using ProgramRun::ScratchDir;

// Stage 1 with two parameters, stage 3 with one to three, stage 2 with two fits into the same
// file (the second after the overwrite question), then the confirmed stage 0.
TEST(Fittext, SessionThroughAllThreeStages) {
  ScratchDir dir;
  dir.Write("7", Smooth);
  const std::string keys =
      "1\n7\n2\n2\n2\n2\n2\n2\n"
      "3\n1\n1\nn2\nn3\ny"
      "2\n4\nres1\n2\ny1\nres1\ny3\nn"
      "0\ny";
  const auto run = ProgramRun::Run("fittext", dir, keys);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Output, Expected("fittext", "session.txt"));
  EXPECT_EQ(ResultText(dir.Read("res1")), Expected("fittext", "session-res1.txt"));
}

// The stage menu: a malformed number, numbers out of range, a negative stage, 0 with "N", and a
// malformed number answered by a key other than "N", which ends the work.
TEST(Fittext, StageMenuAnswers) {
  ScratchDir dir;
  const auto run = ProgramRun::Run("fittext", dir, "abc\nn4\n-7\n-1\n0\nn40000\nx");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Output, Expected("fittext", "stage-menu.txt"));
}

// Stage 3 before any other: the variant, the family menu refusing 9, 0 with "N" and a
// malformed number; the parameter prompt refusing more than the points, more than six terms,
// 0 and a malformed number; a satisfied first answer prints a table of one row.
TEST(Fittext, FamilyMenuAndParameterPrompt) {
  ScratchDir dir;
  dir.Write("7", Smooth);
  const auto run = ProgramRun::Run("fittext", dir, "3\n7\n9\n0\nnabc\nn1\n9\n7\n0\nx\n2\ny0\ny");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Output, Expected("fittext", "family-menu.txt"));
}

// Fits that fail: their rows in the stage-1 table say so (no other fit's figure), and the
// stage-2 report holds the measurements, the error box and the message of the code.
TEST(Fittext, FailedFitsInTableAndReport) {
  ScratchDir dir;
  dir.Write("3", OneZeroY);
  const auto run = ProgramRun::Run("fittext", dir, "1\n3\n2\n2\n2\n2\n2\n2\n2\n3\nbad\n2\n0\ny");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Output, Expected("fittext", "failed-fits.txt"));
  EXPECT_EQ(ResultText(dir.Read("bad")), Expected("fittext", "failed-fits-bad.txt"));
}

}  // namespace
