// The suite's pictures on sample data, compared with images looked at and kept in data/:
// composites where a fault in one operation shows only in the whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "graphkit/kit_state.h"
#include "graphkit/png_image.h"
#include "graphkit/tests/sample_pictures.h"
#include "testsupport/png_file.h"

namespace GraphKit {
namespace {

using ProgramRun::ReadPngFile;

TEST(Pictures, MatchTheImagesKept) {
  const Samples::Binned sample = Samples::SampleOfWork5(50);
  struct Case {
    const char* File;
    std::function<void()> Draw;
  };
  const Case cases[] = {
      {"bar-chart.png", [] { Samples::DeviationChart(); }},
      {"approximation.png", [] { Samples::ApproximationPlot(); }},
      {"distribution.png", [&] { Samples::DistributionFunction(sample); }},
      {"histogram.png",
       [&] {
         Samples::DistributionFunction(sample);
         Samples::HistogramOfWork5(sample);
       }},
  };
  for (const Case& c : cases) {
    Kit::Reset();
    c.Draw();
    const Bitmap expected =
        ReadPngFile(std::string(PROBLAB_SOURCE_DIR) + "/graphkit/tests/data/" + c.File);
    ASSERT_EQ(expected.Width, 640) << c.File;
    if (!(expected == Screen().Pixels)) {
      const auto actual =
          std::filesystem::temp_directory_path() / (std::string("actual-") + c.File);
      SavePng(Screen().Pixels, actual.string());
      ADD_FAILURE() << c.File << " differs; this run drew " << actual.string();
    }
  }
}

}  // namespace
}  // namespace GraphKit
