/*
 * Leads the student from the sorted sample to a tested hypothesis. HistogramAndTest fills s.Hist
 * once; the picture, the table and the hypothesis turns then read it. A turn reads a hypothesis
 * code, has s.BinProb computed from it, prints those probabilities and compares them with the
 * observed frequencies, which also sets s.Tail. The sample must already be sorted and the mean and
 * deviation estimates set, since the calculations here take them from the state as they are.
 */
#include "lab3/histogram_pass.h"

#include <string>

#include "console/console.h"
#include "graphkit/graphkit.h"
#include "graphsession/graphsession.h"
#include "lab3/dialogue.h"
#include "lab3/histogram_picture.h"
#include "lab3/pearson.h"
#include "lab3/work_state.h"
#include "labkit/labkit.h"
#include "runtime/cp866.h"
#include "runtime/number_format.h"

namespace HistogramPass {

namespace {

using Pearson::Bins;
using Work::State;

// The start of a row of both tables.
constexpr std::string_view RowStart = "│ ["_cp866;

// j runs from 1 to Bins. The right edge of the last subinterval exists because the edge array
// holds Bins + 1 elements. Rounding to two decimals affects only the text, not the counting.
std::string Interval(const Pearson::Histogram& hist, int j) {
  return FormatFixed(hist.BinEdges[j], 6, 2) + ";" + FormatFixed(hist.BinEdges[j + 1], 6, 2);
}

void DrawPicture(const State& s) {
  GraphKit::InitGraphic();
  HistogramPicture::Draw(s.Sample, s.SampleSize, s.Hist);
  // The wait stands between drawing and clearing, so the picture stays up until Enter; graphics is
  // left before the table, which is console text.
  LabKit::WaitForEnter();
  GraphKit::ClearScreen();
  GraphKit::LeaveGraphic();
}

void HistogramTable(const Pearson::Histogram& hist) {
  Console::WriteLn("     Таблица данных для построения гистограммы"_cp866);
  // The 8 here and the 7 degrees of freedom printed later are fixed text and do not follow a
  // change of Bins.
  Console::WriteLn("     (интервал [xmin,xmax] разбит на 8 подынтервалов)"_cp866);
  Console::WriteLn();
  Console::WriteLn("┌─────────────────┬─────────────┬──────────────┐"_cp866);
  Console::WriteLn("│   Интервал      │   Частота   │  Гистограмма │"_cp866);
  Console::WriteLn("├─────────────────┼─────────────┼──────────────┤"_cp866);
  for (int j = 1; j <= Bins; ++j) {
    std::string row(RowStart);
    // The frequency is a share of the sample, while the height is that share divided by the bin
    // width: 0.25 over a width of 0.5 gives a bar of 0.5.
    row += Interval(hist, j) + std::string("] │  "_cp866) + FormatFixed(hist.RelFreq[j], 8, 3);
    row += std::string("   │  "_cp866) + FormatFixed(hist.BarHeight[j], 8, 3);
    Console::WriteLn(row + std::string("    │"_cp866));
  }
  Console::WriteLn("└─────────────────┴─────────────┴──────────────Л"_cp866);
  Dialogue::NotebookReminder();
  Console::WriteLn("Постройте примерный вид гистограммы, используя "_cp866);
  Console::WriteLn("данные, приведенные в таблице."_cp866);
  Console::WriteLn();
  Console::WriteLn("Для продолжения работы нажмите клавишу <ввод>"_cp866);
  LabKit::WaitForEnter();
}

// Reads s.BinProb, so the probabilities of the chosen hypothesis must be computed before this
// call.
void ProbabilityTable(const State& s) {
  Console::WriteLn();
  Console::WriteLn("Таблица вероятностей попадания в подынтервалы"_cp866);
  Console::WriteLn();
  Console::WriteLn("┌────────────────┬─────────────────┐"_cp866);
  Console::WriteLn("│    Интервал    │   Вероятность   │"_cp866);
  Console::WriteLn("├────────────────┼─────────────────┤"_cp866);
  for (int j = 1; j <= Bins; ++j)
    Console::WriteLn(std::string(RowStart) + Interval(s.Hist, j) + std::string("]│    "_cp866) +
                     FormatFixed(s.BinProb[j], 8, 3) + std::string("     │"_cp866));
  Console::WriteLn("└────────────────┴─────────────────Л"_cp866);
  Console::WriteLn();
}

void Statistic(State& s, int16_t hypothesisCode) {
  // Computed before anything is printed because the call also sets s.Tail, whose two values are
  // shown first; g itself is held back until the student presses Enter.
  const Real pearsonG =
      Pearson::PearsonStatistic(s.BinProb, s.Hist.RelFreq, s.SampleSize, hypothesisCode, s.Sample,
                                s.MeanEstimate, s.SdEstimate, s.Tail);
  Console::WriteLn();
  Console::WriteLn(std::string("Вероятность попадания левее xmin равна"_cp866) +
                   FormatFixed(s.Tail.LeftTail, 8, 4));
  Console::WriteLn(std::string("Вероятность попадания правее xmax равна"_cp866) +
                   FormatFixed(s.Tail.RightTail, 8, 4));
  Console::WriteLn();
  Dialogue::NotebookReminder();
  Console::WriteLn("Для вычисления статистики критерия Пирсона нажмите <ввод>"_cp866);
  LabKit::WaitForEnter();
  Console::WriteLn();
  // Wipes the probability table and the tails, which is why the notebook reminder and the wait
  // come before it.
  Console::ClrScr();
  Console::WriteLn(std::string("Значение статистики критерия Пирсона g="_cp866) +
                   FormatFixed(pearsonG, 7, 3));
  Console::WriteLn("Число степеней свободы равно 7"_cp866);
  Console::WriteLn();
  // The "p" of "уpовне" is a Latin letter in both questions, as on DOS.
  Console::WriteLn("Можно ли принять проверяемую гипотезу на уpовне значимости 0.05 ?"_cp866);
  Console::WriteLn("Если нет, то на каком уpовне значимости можно принять эту гипотезу?"_cp866);
  Console::WriteLn();
  Console::WriteLn("Дайте самостоятельно ответы, используя таблицы распределения"_cp866);
  Console::WriteLn("хи-квадрат Пирсона"_cp866);
  Console::WriteLn();
  Console::WriteLn();
}

// One turn: the list of hypotheses, the student's choice, its tables and statistic. True when
// the student wants another hypothesis.
bool HypothesisTurn(State& s) {
  Console::ClrScr();
  Console::WriteLn("     Для проверки предлагаются следующие гипотезы;"_cp866);
  Console::WriteLn("о законе распределения случайной величины:"_cp866);
  Console::WriteLn();
  Console::WriteLn("гипотеза 1 - нормальное распределение;"_cp866);
  Console::WriteLn("гипотеза 2 - равномерное распределение;"_cp866);
  Console::WriteLn("гипотеза 3 - экспоненциальное распределение;"_cp866);
  Console::WriteLn();
  // The field still holds the answer to the previous turn. An answer of 0 ends the loop, so 0 here
  // means the first turn of a pass, provided the caller has reset it.
  if (s.AnotherHypothesis == 0) {
    Console::WriteLn("     Введите номер наиболее правдоподобной гипотезы"_cp866);
    Console::WriteLn("для ее проверки по критерию хи-квадрат Пирсона"_cp866);
  } else {
    // Below the list, not before the screen is cleared: the student is to see what is asked.
    Console::WriteLn("Введите номер новой гипотезы"_cp866);
  }
  const int16_t hypothesisCode = Dialogue::ReadInteger();
  // The edges come from the histogram and stay the same between turns; only the probabilities
  // depend on the code.
  Pearson::HypothesisProbabilities(hypothesisCode, s.Hist.BinEdges, s.MeanEstimate, s.SdEstimate,
                                   s.BinProb);
  ProbabilityTable(s);
  Statistic(s, hypothesisCode);
  Console::WriteLn("Желаете ли проверить другую гипотезу "_cp866);
  Console::WriteLn("(да - введите 1, нет - введите 0) ?"_cp866);
  s.AnotherHypothesis = Dialogue::ReadInteger();
  // Not only 1 goes on: an answer of 2 or -1 also brings another turn.
  return s.AnotherHypothesis != 0;
}

}  // namespace

void HistogramAndTest(State& s) {
  Pearson::BuildHistogram(s.Sample, s.SampleSize, s.Hist);
  Console::WriteLn();
  DrawPicture(s);
  HistogramTable(s.Hist);
  // The turn does all the work in the condition, so at least one hypothesis is tested before the
  // pass can end.
  while (HypothesisTurn(s)) {
  }
}

}  // namespace HistogramPass
