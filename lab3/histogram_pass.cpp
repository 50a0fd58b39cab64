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
using Work::Sample;

Pearson::Histogram Hist;
int16_t HypothesisCode = 0;
// The probabilities and tails stay from one turn (and pass) to the next: a hypothesis other
// than 1..3 shows those of the previous turn.
Pearson::BinArray BinProb;
Pearson::Tails Tail;
Real PearsonG = 0;

// The start of a row of both tables.
constexpr std::string_view RowStart = "│ ["_cp866;

std::string Interval(int j) {
  return FormatFixed(Hist.BinEdges[j], 6, 2) + ";" + FormatFixed(Hist.BinEdges[j + 1], 6, 2);
}

void DrawPicture() {
  GraphKit::InitGraphic();
  HistogramPicture::Draw(Sample, Work::SampleSize, Hist);
  LabKit::WaitForEnter();
  GraphKit::ClearScreen();
  GraphKit::LeaveGraphic();
}

void HistogramTable() {
  Console::WriteLn("     Таблица данных для построения гистограммы"_cp866);
  Console::WriteLn("     (интервал [xmin,xmax] разбит на 8 подынтервалов)"_cp866);
  Console::WriteLn();
  Console::WriteLn("┌─────────────────┬─────────────┬──────────────┐"_cp866);
  Console::WriteLn("│   Интервал      │   Частота   │  Гистограмма │"_cp866);
  Console::WriteLn("├─────────────────┼─────────────┼──────────────┤"_cp866);
  for (int j = 1; j <= Bins; ++j) {
    std::string row(RowStart);
    row += Interval(j) + std::string("] │  "_cp866) + FormatFixed(Hist.RelFreq[j], 8, 3);
    row += std::string("   │  "_cp866) + FormatFixed(Hist.BarHeight[j], 8, 3);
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

void ProbabilityTable() {
  Console::WriteLn();
  Console::WriteLn("Таблица вероятностей попадания в подынтервалы"_cp866);
  Console::WriteLn();
  Console::WriteLn("┌────────────────┬─────────────────┐"_cp866);
  Console::WriteLn("│    Интервал    │   Вероятность   │"_cp866);
  Console::WriteLn("├────────────────┼─────────────────┤"_cp866);
  for (int j = 1; j <= Bins; ++j)
    Console::WriteLn(std::string(RowStart) + Interval(j) + std::string("]│    "_cp866) +
                     FormatFixed(BinProb[j], 8, 3) + std::string("     │"_cp866));
  Console::WriteLn("└────────────────┴─────────────────Л"_cp866);
  Console::WriteLn();
}

void Statistic() {
  const int n = Work::SampleSize;
  PearsonG = Pearson::PearsonStatistic(BinProb, Hist.RelFreq, n, HypothesisCode, Sample,
                                       Work::MeanEstimate, Work::SdEstimate, Tail);
  Console::WriteLn();
  Console::WriteLn(std::string("Вероятность попадания левее xmin равна"_cp866) +
                   FormatFixed(Tail.LeftTail, 8, 4));
  Console::WriteLn(std::string("Вероятность попадания правее xmax равна"_cp866) +
                   FormatFixed(Tail.RightTail, 8, 4));
  Console::WriteLn();
  Dialogue::NotebookReminder();
  Console::WriteLn("Для вычисления статистики критерия Пирсона нажмите <ввод>"_cp866);
  LabKit::WaitForEnter();
  Console::WriteLn();
  Console::ClrScr();
  Console::WriteLn(std::string("Значение статистики критерия Пирсона g="_cp866) +
                   FormatFixed(PearsonG, 7, 3));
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
bool HypothesisTurn() {
  Console::ClrScr();
  Console::WriteLn("     Для проверки предлагаются следующие гипотезы;"_cp866);
  Console::WriteLn("о законе распределения случайной величины:"_cp866);
  Console::WriteLn();
  Console::WriteLn("гипотеза 1 - нормальное распределение;"_cp866);
  Console::WriteLn("гипотеза 2 - равномерное распределение;"_cp866);
  Console::WriteLn("гипотеза 3 - экспоненциальное распределение;"_cp866);
  Console::WriteLn();
  if (Work::AnotherHypothesis == 0) {
    Console::WriteLn("     Введите номер наиболее правдоподобной гипотезы"_cp866);
    Console::WriteLn("для ее проверки по критерию хи-квадрат Пирсона"_cp866);
  } else {
    // Below the list, not before the screen is cleared: the student is to see what is asked.
    Console::WriteLn("Введите номер новой гипотезы"_cp866);
  }
  HypothesisCode = Dialogue::ReadInteger();
  Pearson::HypothesisProbabilities(HypothesisCode, Hist.BinEdges, Work::MeanEstimate,
                                   Work::SdEstimate, BinProb);
  ProbabilityTable();
  Statistic();
  Console::WriteLn("Желаете ли проверить другую гипотезу "_cp866);
  Console::WriteLn("(да - введите 1, нет - введите 0) ?"_cp866);
  Work::AnotherHypothesis = Dialogue::ReadInteger();
  return Work::AnotherHypothesis != 0;
}

}  // namespace

void HistogramAndTest() {
  Pearson::BuildHistogram(Sample, Work::SampleSize, Hist);
  Console::WriteLn();
  DrawPicture();
  HistogramTable();
  while (HypothesisTurn()) {
  }
}

}  // namespace HistogramPass
