// Bytes and time of the diff renderer for typical updates, against the least bytes the same
// change needs. Counters: "bytes" per update, "least" and their ratio.
#include <benchmark/benchmark.h>

#include <functional>

#include "console/glyphs.h"
#include "console/renderer.h"
#include "console/screen_model.h"
#include "runtime/cp866.h"

namespace Console {
namespace {

void FillWithText(ScreenModel::Screen& s) {
  const std::string_view line = "Выборка объема N: оценки параметров ░▒▓ │ ┌─┐ "_cp866;
  for (int y = 0; y < Console::Rows; ++y)
    for (int x = 0; x < Console::Columns; ++x)
      s.At(x, y) = Cell{static_cast<uint8_t>(line[(x + y) % line.size()]), 7};
}

Renderer::Frame FrameOf(const ScreenModel::Screen& s) {
  Renderer::Frame f;
  f.Resize(Console::Rows, Console::Columns);
  f.Cells.assign(s.Cells.begin(), s.Cells.end());
  f.Unknown = false;
  return f;
}

void Bar(ScreenModel::Screen& s, int y, uint8_t attr) {
  for (int x = 11; x < 11 + 35; ++x) s.At(x - 1, y - 1).Attr = attr;
}

std::size_t GlyphBytes(const ScreenModel::Screen& s, int y, int x1, int x2) {
  std::size_t n = 0;
  for (int x = x1; x <= x2; ++x) n += Glyphs::Utf8()[s.At(x - 1, y - 1).Char].size();
  return n;
}

// Runs one update from the screen before to the screen after change() again and again.
void Measure(benchmark::State& state, const std::function<void(ScreenModel::Screen&)>& change,
             std::size_t least) {
  ScreenModel::Screen before;
  FillWithText(before);
  Bar(before, 5, 112);
  ScreenModel::Screen after = before;
  change(after);
  const Renderer::Frame old = FrameOf(before), wanted = FrameOf(after);
  std::size_t bytes = 0;
  for (auto _ : state) {
    Renderer::Frame shown = old;
    Renderer::TermState term;
    term.X = 0, term.Y = 24, term.Attr = 7, term.CursorVisible = 0;
    std::string out;
    Renderer::Update(shown, wanted, after.Scrolls, {0, 24, false}, term, Glyphs::Utf8(), out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["least"] = static_cast<double>(least);
  state.counters["ratio"] = static_cast<double>(bytes) / static_cast<double>(least);
}

// Least for a bar move: the glyphs of both rows, a 3-byte move before each, the shortest
// SGR (4 bytes) before each, and a 3-byte move back to where the cursor stood.
void BarMove(benchmark::State& state) {
  ScreenModel::Screen s;
  FillWithText(s);
  const std::size_t least = GlyphBytes(s, 5, 11, 45) + GlyphBytes(s, 6, 11, 45) + 2 * 3 + 2 * 4 + 3;
  Measure(
      state, [](ScreenModel::Screen& a) { Bar(a, 5, 7), Bar(a, 6, 112); }, least);
}

// Least for a full-screen scroll (the cursor already on the bottom row): one line feed, one
// carriage return, then the glyphs of the new bottom row.
void FullScreenScroll(benchmark::State& state) {
  ScreenModel::Screen s;
  FillWithText(s);
  const std::string_view line = "Итоговая строка таблицы: 1.2345678901E+00 ═══"_cp866;
  std::size_t least = 2;
  for (char c : line) least += Glyphs::Utf8()[static_cast<uint8_t>(c)].size();
  Measure(
      state,
      [line](ScreenModel::Screen& a) {
        ScreenModel::GotoXY(a, 1, 25);
        ScreenModel::Write(a, "\r\n");
        ScreenModel::Write(a, line);
      },
      least);
}

// Least for a full redraw (a new screen of other text): every cell's glyph, one SGR, and a
// 3-byte move at the start of each row.
void FullRedraw(benchmark::State& state) {
  ScreenModel::Screen s;
  FillWithText(s);
  std::size_t least = 4;
  for (int y = 1; y <= 25; ++y) least += 3 + GlyphBytes(s, y, 1, 80);
  Measure(
      state,
      [](ScreenModel::Screen& a) {
        for (int y = 0; y < Console::Rows; ++y)
          for (int x = 0; x < Console::Columns; ++x) {
            Cell& c = a.At(x, y);
            c = Cell{static_cast<uint8_t>(c.Char == 0xE0 ? 0xE1 : 0xE0), 7};
          }
      },
      least);
}

BENCHMARK(BarMove);
BENCHMARK(FullScreenScroll);
BENCHMARK(FullRedraw);

}  // namespace
}  // namespace Console

BENCHMARK_MAIN();
