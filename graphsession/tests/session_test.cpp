// Graphics mode on the real console: the kit's error stop, and the demonstration run as a
// program with keys on standard input, saving its pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "graphkit/graphkit.h"
#include "graphkit/kit_state.h"
#include "graphkit/png_image.h"
#include "graphkit/tests/sample_pictures.h"
#include "graphsession/graphsession.h"
#include "testsupport/png_file.h"
#include "testsupport/program_run.h"

namespace GraphKit {
namespace {

namespace fs = std::filesystem;

using ProgramRun::ReadAll;
using ProgramRun::ReadPngFile;

// The default death-test style forks: the child writes where the parent reads, and the console
// starts afresh in each child.
TEST(ErrorStop, ReportsAtRow24AndEndsTheProgram) {
  struct Case {
    const char* Report;
    std::function<void()> Call;
  };
  PlotArray points;
  const Case cases[] = {
      {"Graphics error #4 in procedure #6", [] { DefineWorld(1, 0, 0, 0, 1); }},
      {"Graphics error #4 in procedure #6", [] { DefineWorld(2, 0, 5, 1, 5); }},
      {"Graphics error #1 in procedure #4", [] { DefineWindow(17, 0, 0, 79, 199); }},
      {"Graphics error #2 in procedure #4", [] { DefineWindow(1, 0, 0, 80, 199); }},
      {"Graphics error #3 in procedure #7", [] { SelectWorld(0); }},
      {"Graphics error #5 in procedure #8", [&] { FitWorld(2, points, -1, 1, 1); }},
      {"Graphics error #4 in procedure #8", [&] { FitWorld(2, points, 3, 1, 1); }},  // all equal
      {"Graphics error #6 in procedure #22", [&] { DrawPolygon(points, 0, 5, 1, 1, 0); }},
  };
  const ProgramRun::ScratchDir dir;
  int n = 0;
  for (const Case& c : cases) {
    const fs::path out = dir / ("out-" + std::to_string(++n));
    EXPECT_EXIT(
        {
          std::freopen(out.c_str(), "w", stdout);  // the console's plain stream goes here
          InitGraphic();
          c.Call();
          std::fprintf(stderr, "no error\n");
          std::exit(0);
        },
        ::testing::ExitedWithCode(1), "")
        << c.Report;
    const std::string text = ReadAll(out);
    EXPECT_NE(text.find(c.Report), std::string::npos) << c.Report << " in: " << text;
  }
}

// The demonstration program with its keys through a pipe, saving its pictures into a folder.
ProgramRun::Result RunDemo(const std::string& keys, const fs::path& pictures) {
  ProgramRun::Spec spec;
  spec.Argv = {ProgramRun::Binary("graphkit_demo")};
  spec.Keys = keys;
  spec.Env = {"PROBLAB_GRAPHICS=auto", "PROBLAB_PICTURES=" + pictures.string()};
  spec.KeysThroughPipe = true;
  return ProgramRun::Run(spec);
}

TEST(Demo, SavesEachNewPictureBeforeItsWaitWithNothingDrawnOffATerminal) {
  const ProgramRun::ScratchDir dir;
  // Keys other than Enter make the same picture wait again: it is not saved twice.
  const ProgramRun::Result run = RunDemo("x\ry\r\r\r\r\r\r", dir.Path);
  const std::string output = run.Output + run.Errors;
  ASSERT_EQ(run.ExitCode, 0) << output;
  EXPECT_NE(output.find("Back from the plot of work 7."), std::string::npos) << output;
  EXPECT_EQ(output.find("\x1b"), std::string::npos);  // standard output is no terminal
  const Samples::Binned sample = Samples::SampleOfWork5(50);
  const std::function<void()> pictures[] = {
      [] { Samples::DeviationChart(); },
      [] { Samples::ApproximationPlot(); },
      [] { Samples::HistogramOfWork3(4); },
      [&] { Samples::DistributionFunction(sample); },
      [&] {
        Samples::DistributionFunction(sample);
        Samples::HistogramOfWork5(sample);
      },
      [] { Samples::ScatterPlot(200); },
      [] { Samples::PlotOfWork7(2, true); },
  };
  int n = 0;
  for (const auto& draw : pictures) {
    char name[32];
    std::snprintf(name, sizeof name, "picture-%03d.png", ++n);
    Kit::Reset();
    draw();
    int depth = 0, colourType = -1;
    const Bitmap saved = ReadPngFile(dir / name, depth, colourType);
    EXPECT_EQ(depth, 1) << name;
    EXPECT_TRUE(saved == Screen().Pixels) << name;
  }
  EXPECT_FALSE(fs::exists(dir / "picture-008.png"));
}

}  // namespace
}  // namespace GraphKit
