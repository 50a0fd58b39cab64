// Sixel encoding of the suite's pictures at 640 x 480 (the bar chart, the histogram of work 5
// and a scatter of 200 points): this kit's encoder, and Debian's img2sixel on the same
// one-bit images (a process per picture, from a PNG file), when it is installed. The counter
// "bytes" is the size of the sixel output.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "graphkit/encoders.h"
#include "graphkit/kit_state.h"
#include "graphkit/png_image.h"
#include "graphkit/tests/sample_pictures.h"

namespace {

using namespace GraphKit;

Bitmap Picture(int which) {
  Kit::Reset();
  const Samples::Binned sample = Samples::SampleOfWork5(200);
  if (which == 0) Samples::DeviationChart();
  if (which == 1) {
    Samples::DistributionFunction(sample);
    Samples::HistogramOfWork5(sample);
  }
  if (which == 2) Samples::ScatterPlot(200);
  return Encode::Resample(Screen().Pixels, 640, 480);
}

const char* const Names[] = {"bar chart", "histogram", "scatter 200"};

void KitSixel(benchmark::State& state) {
  const Bitmap image = Picture(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = Encode::Sixel(image);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(Names[state.range(0)]);
}
BENCHMARK(KitSixel)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void Img2Sixel(benchmark::State& state) {
  if (std::system("command -v img2sixel > /dev/null 2>&1") != 0) {
    state.SkipWithError("img2sixel is not installed (Debian package libsixel-bin)");
    return;
  }
  const Bitmap image = Picture(static_cast<int>(state.range(0)));
  const auto png = std::filesystem::temp_directory_path() / "graphkit-bench.png";
  SavePng(image, png.string());
  const std::string command = "img2sixel '" + png.string() + "'";
  size_t bytes = 0;
  for (auto _ : state) {
    std::FILE* p = popen(command.c_str(), "r");
    char buf[65536];
    size_t n;
    bytes = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) bytes += n;
    pclose(p);
  }
  std::filesystem::remove(png);
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(Names[state.range(0)]);
}
BENCHMARK(Img2Sixel)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// What starting a process through popen costs here, to read img2sixel's own share.
void ProcessStart(benchmark::State& state) {
  for (auto _ : state) {
    std::FILE* p = popen("true", "r");
    pclose(p);
  }
}
BENCHMARK(ProcessStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
