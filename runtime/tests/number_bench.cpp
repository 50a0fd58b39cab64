// The cost of the number forms and the readers: every printed figure goes through them, and a
// value that ends in zeros takes the exact (767-digit) path of the rounding.
#include <benchmark/benchmark.h>

#include "runtime/number_format.h"
#include "runtime/number_read.h"

namespace {

void FormatSciTypical(benchmark::State& state) {
  double x = 1.2345678901234;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatSci(x, 17));
    x += 0.37;
  }
}
BENCHMARK(FormatSciTypical);

void FormatSciRound(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FormatSci(1.0, 17));
}
BENCHMARK(FormatSciRound);

void FormatFixedTypical(benchmark::State& state) {
  double x = 3.14159;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatFixed(x, 13, 5));
    x += 0.37;
  }
}
BENCHMARK(FormatFixedTypical);

void FormatFixedRound(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FormatFixed(2.5, 8, 3));
}
BENCHMARK(FormatFixedRound);

void ParseRealToken(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(NumberRead::ParseReal("-3.271E+00"));
}
BENCHMARK(ParseRealToken);

}  // namespace

BENCHMARK_MAIN();
