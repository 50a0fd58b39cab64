// Sixel encoding of the suite's pictures at 640 x 480 (the bar chart, the histogram of work 5
// and a scatter of 200 points): this kit's encoder, and Debian's img2sixel on the same
// one-bit images (a process per picture, from a PNG file), when it is installed; the scaling
// of the framebuffer, and whole sixel frames as terminals of three sizes get them; and every
// picture of the five works as a whole sixel frame at 848 x 636 (xterm's 160 x 50 of 6 x 13),
// drawn at that size as the presenter sends it, beside the framebuffer scaled to that size as
// it was sent before. The counter "bytes" is the size of the sixel output.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "graphkit/kit_state.h"
#include "graphkit/png_image.h"
#include "graphkit/tests/sample_pictures.h"
#include "graphsession/encoders.h"
#include "graphsession/presenter.h"

namespace {

using namespace GraphKit;

void Draw(int which) {
  Kit::Reset();
  const Samples::Binned sample = Samples::SampleOfWork5(200);
  if (which == 0) Samples::DeviationChart();
  if (which == 1) {
    Samples::DistributionFunction(sample);
    Samples::HistogramOfWork5(sample);
  }
  if (which == 2) Samples::ScatterPlot(200);
}

Bitmap Picture(int which) {
  Draw(which);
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

// The framebuffer scaled to the picture's size on the terminal.
void Scale(benchmark::State& state) {
  Draw(0);
  const int width = static_cast<int>(state.range(0)), height = width * 3 / 4;
  for (auto _ : state) {
    Bitmap out = Encode::Resample(Screen().Pixels, width, height);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(Scale)->Arg(640)->Arg(960)->Arg(1280)->Unit(benchmark::kMicrosecond);

// A whole sixel frame of the bar chart, as a terminal of the given size gets it: xterm at
// 80 x 25 cells of 9 x 18 (the 9x18 font), at 160 x 50 of 6 x 13 (its default font), and a
// large window of 200 x 60 cells of 10 x 20.
struct Window {
  const char* Name;
  int Columns, Rows, CellWidth, CellHeight;
};
constexpr Window Windows[] = {{"80x25 of 9x18", 80, 25, 9, 18},
                              {"160x50 of 6x13", 160, 50, 6, 13},
                              {"200x60 of 10x20", 200, 60, 10, 20}};

void SixelFrame(benchmark::State& state) {
  Draw(0);
  const Window& w = Windows[state.range(0)];
  const Present::Geometry g{w.Columns, w.Rows, w.Columns * w.CellWidth, w.Rows * w.CellHeight};
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = Present::FrameBytes(Present::Mode::Sixel, Screen(), g);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(w.Name);
}
BENCHMARK(SixelFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The pictures of the five works.
struct WorkPicture {
  const char* Name;
  std::function<void()> Draw;
};
const WorkPicture WorkPictures[] = {
    {"fitgraph bar chart", [] { Samples::DeviationChart(); }},
    {"fitgraph approximation plot", [] { Samples::ApproximationPlot(7); }},
    {"lab3 histogram", [] { Samples::HistogramOfWork3(4); }},
    {"lab5 distribution function",
     [] { Samples::DistributionFunction(Samples::SampleOfWork5(200, 3)); }},
    {"lab5 histogram",
     [] {
       const Samples::Binned s = Samples::SampleOfWork5(200, 3);
       Samples::DistributionFunction(s);
       Samples::HistogramOfWork5(s);
     }},
    {"lab6 scatter plot", [] { Samples::ScatterPlot(200, 2); }},
    {"lab7 plot", [] { Samples::PlotOfWork7(2, true); }},
};
const Present::Geometry Xterm160x50{160, 50, 160 * 6, 50 * 13};

void DrawnSixelFrame848(benchmark::State& state) {
  const WorkPicture& w = WorkPictures[state.range(0)];
  Kit::Reset();
  w.Draw();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = Present::FrameBytes(Present::Mode::Sixel, Screen(), Xterm160x50);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(w.Name);
}
BENCHMARK(DrawnSixelFrame848)
    ->DenseRange(0, std::size(WorkPictures) - 1)
    ->Unit(benchmark::kMicrosecond);

// The frame as it was sent before pictures were drawn at the frame's size: the framebuffer
// scaled by nearest neighbour (ORed where it shrinks), then encoded.
void ScaledSixelFrame848(benchmark::State& state) {
  const WorkPicture& w = WorkPictures[state.range(0)];
  Kit::Reset();
  w.Draw();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out =
        "\x1b[0;40m\x1b[2J\x1b[H" + Encode::Sixel(Encode::Resample(Screen().Pixels, 848, 636));
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(w.Name);
}
BENCHMARK(ScaledSixelFrame848)
    ->DenseRange(0, std::size(WorkPictures) - 1)
    ->Unit(benchmark::kMicrosecond);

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
