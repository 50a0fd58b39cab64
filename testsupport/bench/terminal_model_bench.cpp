// The terminal model's rate on what it reads most: screens of text as the renderer sends them,
// and a picture string that is passed over. The random-input test feeds every byte a program
// writes through it, so the rate must hold whatever the bytes are and however they are cut.
#include <benchmark/benchmark.h>

#include <string>

#include "testsupport/terminal_model.h"

namespace {

// Full screens of Cyrillic text and box lines, a move and a colour change at each row.
std::string TextScreens(int screens) {
  const std::string_view line = "Выборка объема N: оценки параметров ░▒▓ │ ┌─┐ ";
  std::string out;
  for (int s = 0; s < screens; ++s)
    for (int y = 1; y <= 25; ++y) {
      out += "\x1b[" + std::to_string(y) + "H" + (y % 2 ? "\x1b[0;93;44m" : "\x1b[m");
      for (int x = 0; x < 2; ++x) out += line;
    }
  return out;
}

// A sixel picture of 640 x 200 in six-pixel bands, as the graphics session sends one.
std::string SixelPicture() {
  std::string out = "\x1bP0;1;0q\"1;1;640;200#0;2;0;0;0#1;2;100;100;100";
  for (int band = 0; band < 34; ++band) {
    out += "#1";
    for (int x = 0; x < 640; ++x) out += static_cast<char>(0x3f + (x * 7 + band) % 64);
    out += "-";
  }
  return out + "\x1b\\";
}

void Feed(benchmark::State& state, const std::string& bytes, TerminalModel::Wire wire,
          std::size_t piece) {
  for (auto _ : state) {
    TerminalModel t(25, 80, TerminalModel::Start::Home, wire);
    for (std::size_t at = 0; at < bytes.size(); at += piece)
      t.Feed(std::string_view(bytes).substr(at, piece));
    benchmark::DoNotOptimize(t.At(0, 0));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void RendererScreens(benchmark::State& state) {
  Feed(state, TextScreens(20), TerminalModel::Wire::Renderer, 4096);
}
void ProgramScreens(benchmark::State& state) {
  Feed(state, TextScreens(20), TerminalModel::Wire::AnyProgram, 4096);
}
// Read a byte at a time: what is cut between two reads costs no more.
void ProgramScreensByteByByte(benchmark::State& state) {
  Feed(state, TextScreens(20), TerminalModel::Wire::AnyProgram, 1);
}
void ProgramPicture(benchmark::State& state) {
  Feed(state, SixelPicture(), TerminalModel::Wire::AnyProgram, 4096);
}

BENCHMARK(RendererScreens);
BENCHMARK(ProgramScreens);
BENCHMARK(ProgramScreensByteByByte);
BENCHMARK(ProgramPicture);

}  // namespace

BENCHMARK_MAIN();
