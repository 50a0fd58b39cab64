// Whole runs of fitgraph with keys on standard input: the three stages with their stage files
// and saved pictures, the key that closes a picture, and the failures of the stage files and of
// the pictures' files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fitgraph/pictures.h"
#include "graphkit/kit_state.h"
#include "graphkit/picture.h"
#include "testsupport/fittext_fixture.h"
#include "testsupport/png_file.h"
#include "testsupport/screen_log.h"

namespace {

namespace fs = std::filesystem;
using namespace FittextFixture;
using ProgramRun::Expected;
using ProgramRun::ScratchDir;

// Pictures are saved but shown nowhere; each test sets PROBLAB_PICTURES for its run alone.
class FitgraphRun : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("PROBLAB_GRAPHICS", "none", 1);
    unsetenv("PROBLAB_PICTURES");
  }
  void TearDown() override { unsetenv("PROBLAB_PICTURES"); }
  ProgramRun::Result Run(const std::string& keys) { return ProgramRun::Run("fitgraph", Dir, keys); }
  ScratchDir Dir;
};

// The picture as the kit draws it from the files in dir, drawn in this process.
template <typename Draw>
GraphKit::Bitmap DrawnFrom(const ScratchDir& dir, Draw draw) {
  const fs::path saved = fs::current_path();
  fs::current_path(dir.Path);
  GraphKit::Kit::Reset();
  draw();
  fs::current_path(saved);
  return GraphKit::Screen().Pixels;
}

// The text rows of the first screen-log entry after each picture, cut at the cursor row.
std::vector<std::string> PromptsAfterPictures(const std::string& log) {
  std::vector<std::string> prompts;
  bool afterPicture = false;
  const auto screens = ProgramRun::Screens(log);
  std::size_t next = 0;
  for (const std::string& line : ProgramRun::Lines(log)) {
    if (line.rfind("@graphics ", 0) == 0) afterPicture = true;
    if (line.rfind("@screen ", 0) != 0) continue;
    const ProgramRun::Screen& s = screens[next++];
    if (afterPicture && s.Y >= 1 && s.Y <= static_cast<int>(s.Rows.size())) {
      std::string row = s.Rows[s.Y - 1];
      row.erase(row.find_last_not_of(' ') + 1);
      prompts.push_back(row);
    }
    afterPicture = false;
  }
  return prompts;
}

// Stage 1, stage 3 with two passes, stage 2 with two passes, under the prefix "out/"; each
// picture opened by one key and closed by the first key of the next prompt's answer.
TEST_F(FitgraphRun, ThreeStagesWithStageFilesAndPictures) {
  Dir.Write("2", Expected("fitgraph", "variant2"));
  Dir.Write("Rout.", "out/\r\n");
  fs::create_directory(Dir / "out");
  fs::create_directory(Dir / "pictures");
  setenv("PROBLAB_PICTURES", (Dir / "pictures").c_str(), 1);
  const auto run =
      Run("1\n2\n2\n2\n2\n2\n2\n2\n"
          "q3\n1\n1\nn2\ny"
          "2\n1\nr1\n2\ny6\nr2\n4\nn"
          "x0\ny");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Output, Expected("fitgraph", "session.txt"));
  for (const char* name : {"2Deviat", "201", "206", "2Att"})
    EXPECT_EQ(ResultText(Dir.Read(std::string("out/") + name)),
              Expected("fitgraph", std::string("session-") + name + ".txt"))
        << name;
  EXPECT_TRUE(Dir.Exists("out/r1") && Dir.Exists("out/r2"));

  EXPECT_EQ(PromptsAfterPictures(run.ScreenLog),
            (std::vector<std::string>{"(Если работа закончена, введите '0'.): 3",
                                      "(Если работа закончена, введите '0'.): 0"}));

  Array<int16_t, 1, 3> fits;
  fits[1] = 1;
  fits[2] = 6;
  const GraphKit::Bitmap chart = DrawnFrom(Dir, [] { Pictures::ShowDeviationChart(2, "out/"); });
  const GraphKit::Bitmap plot =
      DrawnFrom(Dir, [&] { Pictures::ShowApproximationPlot("2", 2, fits, "out/"); });
  EXPECT_TRUE(ProgramRun::ReadPngFile(Dir / "pictures/picture-001.png") == chart);
  EXPECT_TRUE(ProgramRun::ReadPngFile(Dir / "pictures/picture-002.png") == plot);
  EXPECT_FALSE(chart == plot);
  EXPECT_FALSE(Dir.Exists("pictures/picture-003.png"));
}

// A prefix naming a missing directory: each creation is reported (with the bell of IOErrors,
// which a stream does not carry), and after
// the third the stage gives up and the stage menu comes back; the data are not yet taken, so
// the next stage asks the variant again.
TEST_F(FitgraphRun, StageFileThatCannotBeCreatedEndsTheStage) {
  Dir.Write("2", Expected("fitgraph", "variant2"));
  Dir.Write("Rout.", "nodir/\r\n");
  const auto run = Run("1\n2\n3\n2\n1\n0\ny");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  const std::string& out = run.Output;
  EXPECT_EQ(Count(out, "\nPath not found.\n\n"), 6u) << out;
  for (const char* stage : {"nodir/2Deviat", "nodir/2Att"})
    EXPECT_NE(out.find(std::string("Path not found.\n\nФайл ") + stage +
                       " не удается открыть на запись: этап прерван.\n"
                       "Считывание закончено\n"
                       "     *------------------------------------------------------*\n"
                       "Введите номер этапа работы. \n"),
              std::string::npos)
        << stage << "\n"
        << out;
  EXPECT_EQ(Count(out, "Введите номер Вашего варианта: 2\n"), 2u);
  EXPECT_EQ(out.find("Число оцениваемых параметров"), std::string::npos);
}

// Fits without a solution: their table rows say so in the stage file, and the pass of stage 2
// whose fit failed leaves its stage file empty; both pictures are still drawn.
TEST_F(FitgraphRun, FailedFitsInTheStageFiles) {
  Dir.Write("3", OneZeroY);
  fs::create_directory(Dir / "pictures");
  setenv("PROBLAB_PICTURES", (Dir / "pictures").c_str(), 1);
  const auto run = Run("1\n3\n2\n2\n2\n2\n2\n2\nq2\n3\nbad\n2\n1\ngood\n2\nnx0\ny");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  const auto rows = ProgramRun::Lines(ResultText(Dir.Read("3Deviat")));
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[2], "     Power 2       нет решения");
  EXPECT_EQ(rows[3], "      Expo 2       нет решения");
  EXPECT_EQ(rows[0].substr(0, 13), " Chebyshev 2 ");
  EXPECT_EQ(Dir.Read("303"), "");
  EXPECT_EQ(ProgramRun::Lines(ResultText(Dir.Read("301"))).size(), 6u);
  EXPECT_TRUE(Dir.Exists("pictures/picture-002.png"));
}

// The plot reads the measurements from the data file the student named: typed as "02", the
// file "02" is drawn, though no file "2" exists, and the work goes on to its end.
TEST_F(FitgraphRun, PlotReadsTheDataFileAsTyped) {
  Dir.Write("02", Expected("fitgraph", "variant2"));
  fs::create_directory(Dir / "pictures");
  setenv("PROBLAB_PICTURES", (Dir / "pictures").c_str(), 1);
  const auto run = Run("2\n02\n1\nr\n2\nnx0\ny");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Output.find("Runtime error"), std::string::npos) << run.Output;
  EXPECT_TRUE(Dir.Exists("pictures/picture-001.png"));
  EXPECT_FALSE(Dir.Exists("2"));
}

struct FullDiskCase {
  const char* What;
  const char* StageFile;  // a link to the full disk
  const char* Keys;
  bool Report;  // the pass wrote the result file r
};

void PrintTo(const FullDiskCase& c, std::ostream* os) {
  *os << c.What;
}

class FitgraphFullDisk : public FitgraphRun, public ::testing::WithParamInterface<FullDiskCase> {};

// A stage file that cannot be written is reported and ends the stage; the stage menu comes
// back and no picture is drawn from the broken file. A stage-2 report is complete in its own
// file, and no further pass is asked for.
TEST_P(FitgraphFullDisk, StageFileThatCannotBeWrittenEndsTheStage) {
  const FullDiskCase& c = GetParam();
  Dir.Write("2", Expected("fitgraph", "variant2"));
  fs::create_symlink("/dev/full", Dir / c.StageFile);
  fs::create_directory(Dir / "pictures");
  setenv("PROBLAB_PICTURES", (Dir / "pictures").c_str(), 1);
  const auto run = Run(c.Keys);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Errors, "");
  EXPECT_NE(run.Output.find(std::string("\nDisk write error.\n\nФайл ") + c.StageFile +
                            " не удается записать: этап прерван.\n"
                            "     *------------------------------------------------------*\n"
                            "Введите номер этапа работы. \n"),
            std::string::npos)
      << run.Output;
  EXPECT_TRUE(fs::is_empty(Dir / "pictures"));
  EXPECT_EQ(run.Output.find("Еше будете"), std::string::npos);
  ASSERT_EQ(Dir.Exists("r"), c.Report);
  if (c.Report) {
    const std::string report = ResultText(Dir.Read("r"));
    const std::string last = "Sigma =   2.33613\n";
    ASSERT_GE(report.size(), last.size());
    EXPECT_EQ(report.substr(report.size() - last.size()), last) << report;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fitgraph, FitgraphFullDisk,
    ::testing::Values(FullDiskCase{"stage 1", "2Deviat", "1\n2\n2\n2\n2\n2\n2\n2\n0\ny", false},
                      FullDiskCase{"stage 2", "201", "2\n2\n1\nr\n2\n0\ny", true},
                      FullDiskCase{"stage 3", "2Att", "3\n2\n1\n2\ny0\ny", false}));

}  // namespace
