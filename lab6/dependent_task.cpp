// Task 2 of work 6: for the student's size N and factors A, Z = A * Y + X depends on Y the
// more, the larger |A|; the figures for Y and Z after each scatter plot.
#include <cmath>

#include "console/console.h"
#include "lab6/dialogue.h"
#include "lab6/independence.h"
#include "lab6/tasks.h"
#include "labkit/labkit.h"
#include "runtime/cp866.h"

namespace {

using namespace Independence;
using Dialogue::Figure;
using Dialogue::Lines;

LabKit::Sample X2, Y2, Z;
Ranks RankY2, RankZ;

// One empty line for each pass of the size loop; the prompt alone is asked again while the
// text is not a number or the size is below 1, and above the 400 that the rank tables hold.
int AskSize() {
  Console::WriteLn();
  return LabKit::AskWholeNumber("      Введите размер одной выборки N  ( N < 200 )"_cp866, 1,
                                MaxRankedSize);
}

void Figures(int n) {
  const Real my = SampleMean(Y2, n), mz = SampleMean(Z, n);
  const Real dy = SampleVariance(Y2, n, my), dz = SampleVariance(Z, n, mz);
  const Real cov = SampleCovariance(Y2, Z, n, my, mz);
  const Real r = Correlation(cov, dy, dz);
  const Real rho = SpearmanRho(RankY2, RankZ, n);
  const Real root = std::sqrt(static_cast<Real>(n));
  Console::ClrScr();
  Figure("Оценка ковариации выборок Y и Z ="_cp866, cov);
  Console::WriteLn();
  Figure("Оценка корреляции выборок Y и Z                = "_cp866, r);
  Console::WriteLn();
  Figure("Ранговая корреляция Спирмена для выборок Y и Z = "_cp866, rho);
  Console::WriteLn();
  Console::WriteLn("Статистика критерия,основанного на выборочной корреляции"_cp866);
  Figure("для выборок Y и Z                              = "_cp866, root * r);
  Console::WriteLn();
  Figure("Статистика Спирмена для Y и Z                  = "_cp866, root * rho);
  Lines({"", "95% критическая точка нормального распределения =1.96"_cp866, "",
         "       Будете изменять А?(Y/N)"_cp866});
}

}  // namespace

void DependentTask() {
  Console::ClrScr();
  Lines({"               ЗАДАНИЕ 2"_cp866, "", "Вторая выборка (Y) осталась прежней"_cp866,
         "Первая выборка заменена третьей по правилу Z[i]=A*Y[i]+X[i]"_cp866, "",
         "        Проведите расчеты для А= 0.05, 0.1, 0.5, 5,-5, 10"_cp866});
  do {
    const int n = AskSize();
    for (int i = 1; i <= n; ++i) X2[i] = LabKit::NormalRandom(0, 1);
    for (int i = 1; i <= n; ++i) Y2[i] = LabKit::NormalRandom(0, 1);
    do {
      Console::WriteLn();
      const Real a = LabKit::AskReal("       Введите А"_cp866);
      for (int i = 1; i <= n; ++i) Z[i] = a * Y2[i] + X2[i];
      RankSample(Z, n, RankZ);
      RankSample(Y2, n, RankY2);
      Dialogue::ScatterPlot(Z, Y2, n);
      Figures(n);
    } while (Dialogue::AnswerYes());
    Console::WriteLn("       Будете изменять объем выборки? (Y/N)"_cp866);
  } while (Dialogue::AnswerYes());
}
