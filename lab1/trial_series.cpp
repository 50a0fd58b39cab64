#include "lab1/trial_series.h"

#include <cmath>

#include "console/console.h"
#include "lab1/lines.h"
#include "lab1/series_progress.h"
#include "lab1/trial_generator.h"
#include "lab1/work_state.h"
#include "runtime/cp866.h"

namespace Series {

namespace {

// Only a terminal shows the share done: a stream keeps what it is given, and nobody waits at a
// stream for a series to end.
const SeriesProgress::Display* TerminalDisplay() {
  static const SeriesProgress::Display display{SeriesProgress::Clock::now, Console::Write};
  return Console::Terminal::Shows() ? &display : nullptr;
}

}  // namespace

int32_t FailureCount = 0;
float FailureFreq = 0;
float ReliabilityEst = 0;
float StatError = 0;

void TrialSeries(int32_t stage) {
  const bool element = stage == 1;
  Lines::StarLines();
  Lines::Text(element ? "Проводится серия испытаний элемента"_cp866
                      : "Проводится серия испытаний схемы"_cp866);
  Lines::Empty(2);

  const int32_t n = Work::TrialCount;
  FailureCount = SeriesProgress::CountInParts(
      n, [](int32_t part) { return TrialGenerator::CountFailures(part, Work::FailureProb); },
      TerminalDisplay());
  // Every number of trials the student can type is at least 1, so N never divides by zero.
  FailureFreq = static_cast<float>(FailureCount) / static_cast<float>(n);
  ReliabilityEst = 1.0f - FailureFreq;
  StatError = 2.576f * std::sqrt(ReliabilityEst * FailureFreq / static_cast<float>(n));

  Lines::Text("Испытания закончены"_cp866);
  Lines::StarLines();
  Lines::Text(element ? "Результаты обpаботки сеpии испытаний элемента:"_cp866
                      : "Результаты обаботки сеpии испытаний схемы:"_cp866);
  Lines::Empty(2);
  Lines::TextIntText("пpоведено"_cp866, n, "   испытаний"_cp866);
  Lines::TextInt("число отказов pавно"_cp866, FailureCount);
  Lines::TextReal("оценка веpоятности отказа (частота) pавна"_cp866, FailureFreq, 8, 4);
  Lines::TextReal("оценка надежности pавна"_cp866, ReliabilityEst, 8, 4);
  Lines::TextReal("статистическая погpешность оценок pавна"_cp866, StatError, 8, 4);
  Lines::StarLines();
  Lines::Text("НЕ ЗАБУДЬТЕ ЗАНЕСТИ ДАННЫЕ В ТАБЛИЦУ !"_cp866);
  Lines::Empty(2);
}

}  // namespace Series
