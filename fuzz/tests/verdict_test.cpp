// The verdicts of the random-input test on a program that misbehaves on purpose: each kind of
// failure is seen on the channel where it can happen, and a sound run is no failure.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "fuzz/cases.h"
#include "fuzz/run_stream.h"
#include "testsupport/program_run.h"

namespace Fuzz {
namespace {

struct VerdictCase {
  const char* Command;
  Channel Via;
  Ending End;
  Fault Expected;
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

// Runs the probe once with the command as its first line and compares the verdict with the
// expected one.
TEST_P(Verdict, OfTheProbe) {
  const VerdictCase& c = GetParam();
  const ProgramRun::ScratchDir fixture;  // the probe needs no files: an empty one, removed after
  Fuzz::Setup setup;
  setup.BinDir = PROBLAB_TEST_DIR;
  setup.Fixture = fixture.Path.string();
  // The probe's own timings, whatever the build: it sleeps 2 s where it is to end slowly.
  setup.TimeLimit = 4;
  // The probe's 2 s sleep lies between the two limits, so "slow-end" overruns this one without
  // reaching the time limit that "hang" is meant to hit.
  setup.EndLimit = 1;
  Stream s;
  s.Program = "fuzz_verdict_probe";
  s.Via = c.Via;
  s.End = c.End;
  s.Graphics = "none";
  // The probe takes its command up to the first '\r'. The second chunk is input for the commands
  // that go on reading.
  s.Chunks = {std::string(c.Command) + "\r", "more keys\r"};
  const Outcome r = Fuzz::Run(s, setup);
  // The std::string makes this a comparison of text, and a failure prints the names of the faults.
  EXPECT_EQ(Name(r.Kind), std::string(Name(c.Expected))) << r.Detail;
}

// "read" is no command the probe knows, so it reads to the end of input and returns 1, which must
// count as sound, as must dying of the Ctrl-C or SIGTERM that the run itself sent. The faults of
// the terminal appear on Pty only, as a pipe has no modes to leave changed. "crash" with Term
// checks that an abort is not mistaken for the requested ending.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Verdict,
    testing::Values(VerdictCase{"read", Channel::Pipe, Ending::Close, Fault::None},
                    VerdictCase{"done", Channel::Pipe, Ending::Close, Fault::None},
                    VerdictCase{"crash", Channel::Pipe, Ending::Close, Fault::Signal},
                    VerdictCase{"hang", Channel::Pipe, Ending::Close, Fault::Hang},
                    VerdictCase{"runtime", Channel::Pipe, Ending::Close, Fault::RuntimeError},
                    VerdictCase{"report", Channel::Pipe, Ending::Close, Fault::Sanitizer},
                    VerdictCase{"exit3", Channel::Pipe, Ending::Close, Fault::ExitCode},
                    VerdictCase{"read", Channel::Pty, Ending::Close, Fault::None},
                    VerdictCase{"read", Channel::Pty, Ending::CtrlC, Fault::None},
                    VerdictCase{"read", Channel::Pty, Ending::Term, Fault::None},
                    VerdictCase{"done", Channel::Pty, Ending::CtrlC, Fault::None},
                    VerdictCase{"keep-raw", Channel::Pty, Ending::CtrlC, Fault::Terminal},
                    VerdictCase{"hide-cursor", Channel::Pty, Ending::CtrlC, Fault::Terminal},
                    VerdictCase{"alternate", Channel::Pty, Ending::CtrlC, Fault::Terminal},
                    VerdictCase{"region", Channel::Pty, Ending::CtrlC, Fault::Terminal},
                    VerdictCase{"colour", Channel::Pty, Ending::CtrlC, Fault::Terminal},
                    VerdictCase{"put-back", Channel::Pty, Ending::CtrlC, Fault::None},
                    VerdictCase{"slow-end", Channel::Pty, Ending::Close, Fault::SlowEnd},
                    VerdictCase{"runtime", Channel::Pty, Ending::Term, Fault::RuntimeError},
                    VerdictCase{"crash", Channel::Pty, Ending::Term, Fault::Signal}),
    [](const testing::TestParamInfo<VerdictCase>& p) {
      // Test names must be unique within the suite: "read" occurs four times and is told apart by
      // channel and ending.
      std::string name =
          std::string(p.param.Command) + "_" + Name(p.param.Via) + "_" + Name(p.param.End);
      // GoogleTest names may not hold characters such as '-', so "keep-raw" becomes "keep_raw".
      // The cast is needed because isalnum is undefined for negative values.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// Writes a case to text, reads it back and compares. The settings differ from the defaults of a
// new Stream, so one lost on the way shows up as a mismatch.
TEST(CaseFile, KeepsEveryByteAndSetting) {
  Case c;
  c.Found = "hang: no end within 10 s";
  c.Keys.Program = "lab5";
  c.Keys.Via = Channel::Pty;
  c.Keys.End = Ending::Term;
  c.Keys.Graphics = "auto";
  // An ESC in a setting, not only in the keys, must survive too.
  c.Keys.ProbeReply = "\x1b[?62;4c";
  c.Keys.Columns = 100;
  c.Keys.Rows = 30;
  c.Keys.Rout = false;
  c.Keys.Pictures = true;
  c.Keys.Koi8 = true;
  std::string all;
  // The int counter can reach 256 and end the loop. The bytes include NUL, newline and backslash,
  // which a text format has to escape.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // The third chunk is the four characters \x41 and must not come back as "A"; the empty last one
  // must still be counted as a chunk.
  c.Keys.Chunks = {"50\r", all, "\\x41", ""};
  Case back;
  std::string error;
  // ASSERT stops here on failure, as the comparisons below would only examine a case that was not
  // read.
  ASSERT_TRUE(Read(Write(c), back, error)) << error;
  EXPECT_EQ(back.Found, c.Found);
  EXPECT_EQ(back.Keys.Program, "lab5");
  EXPECT_EQ(back.Keys.Via, Channel::Pty);
  EXPECT_EQ(back.Keys.End, Ending::Term);
  EXPECT_EQ(back.Keys.Graphics, "auto");
  EXPECT_EQ(back.Keys.ProbeReply, c.Keys.ProbeReply);
  EXPECT_EQ(back.Keys.Columns, 100);
  EXPECT_EQ(back.Keys.Rows, 30);
  EXPECT_FALSE(back.Keys.Rout);
  EXPECT_TRUE(back.Keys.Pictures);
  EXPECT_TRUE(back.Keys.Koi8);
  EXPECT_EQ(back.Keys.Chunks, c.Keys.Chunks);
  // An escape with a single hex digit must be refused, not read as some byte. It comes last
  // because it reuses back.
  EXPECT_FALSE(Read("program lab5\nkeys \\x4\n", back, error));
}

}  // namespace
}  // namespace Fuzz
