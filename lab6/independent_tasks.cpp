// Tasks 1 and 3 of work 6: one pair of samples, X and Y independent normal, and H = X * X
// drawn with them; task 1 shows X against Y, task 3 X against H.
#include <cmath>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "lab6/dialogue.h"
#include "lab6/independence.h"
#include "lab6/tasks.h"
#include "labkit/labkit.h"
#include "runtime/cp866.h"
#include "textmenu/read_key_code.h"

namespace {

using namespace Independence;
using Dialogue::Figure;
using Dialogue::Lines;

int N = 0;
LabKit::Sample X, Y, H;
Ranks RankX, RankY, RankH;

// What task 1 computes for X and H, shown in task 3.
struct {
  Real Correlation = 0, Spearman = 0, CorrelationStatistic = 0, SpearmanStatistic = 0,
       ChiSquare = 0;
} OfXH;

constexpr int PromptRow = 16, AnswerColumn = 45, RefusalColumn = 10, RefusalRow = 24;

void ShowRefusal() {
  Console::GotoXY(RefusalColumn, RefusalRow);
  Console::TextBackground(0);
  Console::WriteLn(" Вы ошиблись: от 50 до 200 ( в следующий раз будьте внимательнее )"_cp866);
  Console::TextAttr(7);
}

// The figures are later written across row 24: a refusal left there would run into them.
void ClearRefusal() {
  const int x = Console::WhereX(), y = Console::WhereY();
  Console::GotoXY(RefusalColumn, RefusalRow);
  Console::ClrEol();
  Console::GotoXY(x, y);
}

// A refused answer longer than the prompt's blanks ran on along its row and wrapped onto the
// rows below (at most two), which are empty until the figures: all of it goes.
void ClearRefusedAnswer() {
  for (int row = PromptRow; row < RefusalRow; ++row) {
    Console::GotoXY(row == PromptRow ? AnswerColumn : 1, row);
    Console::ClrEol();
  }
}

// Text that is no number is refused as a size out of range is, so that a slip of the finger
// does not end the work.
int AskSize() {
  bool refused = false;
  for (;;) {
    Console::GotoXY(1, PromptRow);
    Console::Write("Введите размер одной выборки от 50 до 200 =>         "_cp866);
    Console::GotoXY(AnswerColumn, PromptRow);
    int16_t n = 0;
    if (Console::ReadInteger(n) == 0 && n >= 50 && n <= 200) {
      if (refused) ClearRefusal();
      return n;
    }
    ClearRefusedAnswer();
    ShowRefusal();
    refused = true;
  }
}

}  // namespace

void IndependentTask() {
  Lines({"                               ЗАДАНИЕ 1"_cp866, "",
         "Первая выборка(X)-моделируются независимые случайные величины"_cp866,
         "                  распределенные нормально N(0,1)"_cp866,
         "Вторая выборка(Y)-моделируются независимые случайные величины"_cp866,
         "                  распределенные нормально N(0,1)"_cp866, ""});
  N = AskSize();
  for (int i = 1; i <= N; ++i) X[i] = LabKit::NormalRandom(0, 1);
  for (int i = 1; i <= N; ++i) Y[i] = LabKit::NormalRandom(0, 1);
  for (int i = 1; i <= N; ++i) H[i] = X[i] * X[i];
  RankSample(X, N, RankX);
  RankSample(Y, N, RankY);
  RankSample(H, N, RankH);
  Dialogue::ScatterPlot(X, Y, N);

  const Real mx = SampleMean(X, N), my = SampleMean(Y, N), mh = SampleMean(H, N);
  const Real dx = SampleVariance(X, N, mx), dy = SampleVariance(Y, N, my),
             dh = SampleVariance(H, N, mh);
  const Real covXY = SampleCovariance(X, Y, N, mx, my);
  const Real rXY = Correlation(covXY, dx, dy);
  const Real rhoXY = SpearmanRho(RankX, RankY, N);
  const Real root = std::sqrt(static_cast<Real>(N));
  OfXH.Correlation = Correlation(SampleCovariance(X, H, N, mx, mh), dx, dh);
  OfXH.Spearman = SpearmanRho(RankX, RankH, N);
  OfXH.CorrelationStatistic = root * OfXH.Correlation;
  OfXH.SpearmanStatistic = root * OfXH.Spearman;
  OfXH.ChiSquare = ChiSquare(SignTable(X, H, N), N);

  Console::WriteLn();
  Figure("Оценка ковариации выборoк X и Y               = "_cp866, covXY);
  Figure("Оценка корреляции выборoк X и Y               = "_cp866, rXY);
  Figure("Ранговая корреляция Спирмена для выборок X и Y= "_cp866, rhoXY);
  Console::WriteLn();
  Console::WriteLn("Статистика критерия,основанного на выборочной корреляции"_cp866);
  Figure("для выборок  X и Y                             = "_cp866, root * rXY);
  Figure("Статистика Спирмена для выборок  X и Y         = "_cp866, root * rhoXY);
  Lines({"95% критическая точка нормального распределения=1.96"_cp866, "",
         "      СДЕЛАЙТЕ ВЫВОД !!!"_cp866, "", "      Для подолжения pаботы нажмите <ВВОД>"_cp866});
  LabKit::WaitForEnter();
}

void UncorrelatedTask() {
  Console::ClrScr();
  const std::string shades(79, static_cast<char>(176));
  Lines({"                   ЗАДАНИЕ 3 "_cp866, "",
         "Первая выборка Х (объема N)- моделируются независимые нормально "_cp866,
         "                             распределенные случайные величины"_cp866,
         "Вторая выборка H (объема N) такая,что H[i]=X[i]*X[i]"_cp866, "", shades,
         "░░░░░░░░░░░░░░░ Для продолжения работы нажмите любую клавишу ░░░░░░░░░░░░░░░░░░"_cp866,
         shades});
  KeyCodes::ReadKeyCode();
  Dialogue::ScatterPlot(X, H, N);
  Figure("Оценка корреляции выборок X и H                         = "_cp866, OfXH.Correlation);
  Figure("Ранговая корреляция Спирмена для выборок X и H          = "_cp866, OfXH.Spearman);
  Console::WriteLn();
  Console::WriteLn("Статистика критерия,основанного на выборочной корреляции "_cp866);
  Figure(" для выборок X и H                    = "_cp866, OfXH.CorrelationStatistic);
  Figure("Статистика Спирмена для выборок X и H = "_cp866, OfXH.SpearmanStatistic);
  Console::WriteLn();
  Figure("Статистика хи-квадрат для выборок X и H             = "_cp866, OfXH.ChiSquare);
  Console::WriteLn("          Для завершения работы нажмите <ВВОД>"_cp866);
  LabKit::WaitForEnter();
}
