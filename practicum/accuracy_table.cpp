// The accuracy table of stages 1 and 3: one row per fit, printed with the advice of the stage.
#include <string>

#include "console/console.h"
#include "leastsqr/leastsqr.h"
#include "practicum/practicum.h"
#include "runtime/cp866.h"
#include "runtime/number_format.h"

namespace Practicum {

using namespace LeastSqr;

namespace {

const std::string Margin(5, ' ');

// Name right-aligned in 10, then "(<count> coef.)  " and the closing character.
std::string RowHead(const DeviatRec& row, char closing) {
  // With a one-digit count the text before the closing character takes 10 + 1 + 1 + 9 = 21
  // columns, the width of the first column in the heading of WriteTablDev. A count of two digits
  // would push the bar one column right.
  return FormatStr(row.FitNameRec, 10) + "(" + FormatInt(row.NumTerms) + " coef.)  " + closing;
}

}  // namespace

// The names are padded to nine characters, which RowHead widens to ten. Poly prints as "Chebyshev"
// and User as "Polynom", the fit in plain powers of x.
std::string_view FitName(FitType fit) {
  switch (fit) {
    case Expo:
      return "     Expo";
    case Fourier:
      return "  Fourier";
    case Log:
      return "      Log";
    case Poly:
      return "Chebyshev";
    case Power:
      return "    Power";
    case User:
      return "  Polynom";
  }
  // Reached only by a value outside the enumeration; the row then shows a blank name.
  return {};
}

// A failed fit has no deviation: its row says so in the same width, so the bars stay aligned.
std::string DeviationText(const DeviatRec& row, int width) {
  if (row.ErrorRec != 0) return FormatStr("нет решения"_cp866, width);
  return FormatFixed(row.StandDevRec, width, 5);
}

// Fills the row that NumRow points to, so the stage must set NumRow, from 1 to DeviatRows, before
// the call. In stage 3 it also shows the row and leaves in EndSwitch3 whether the stage ends.
void TablDeviat(State& s) {
  DeviatRec& row = s.Deviat[s.NumRow];
  row.FitNameRec = std::string(FitName(s.Fit).substr(0, 10));
  row.NumTerms = s.NumTerms;
  row.StandDevRec = s.StandardDeviation;
  row.ErrorRec = s.Error;
  if (s.Switch != 3) return;
  s.EndSwitch3 = 'N';
  Console::Write(Margin);
  Console::Write(RowHead(row, '='));
  Console::WriteLn(DeviationText(row, s.Ed.DeviationWidth));
  Console::WriteLn();
  // Another pass of Stage3 would raise NumRow beyond the last row, so the question is skipped and
  // the stage is made to end.
  if (s.NumRow == DeviatRows) {
    // The table is full: the stage ends as after a satisfied answer.
    Console::Write("Таблица заполнена: в ней "_cp866);
    Console::Write(FormatInt(DeviatRows));
    Console::WriteLn(" строк."_cp866);
    s.EndSwitch3 = 'Y';
    return;
  }
  Console::WriteLn("Вас удовлетворяет результат (Y/N) ?"_cp866);
  s.EndSwitch3 = ReadAnswer();
}

void WriteTablDev(State& s) {
  // The frame is 1 + 21 + 1 + 15 + 1 = 39 columns wide. For the rows to line up, DeviationWidth
  // and the length of TableRowEnd must add up to 16: the second column and its closing bar.
  const std::string rule(39, '-');
  Console::WriteLn();
  Console::WriteLn(Margin + std::string("Таблица зависимости точности аппроксимации"_cp866));
  Console::WriteLn(Margin + std::string("     от вида аппроксимирующей функции"_cp866));
  Console::WriteLn(Margin + rule);
  Console::WriteLn(Margin + std::string("!   Тип аппроксимации !     с.к.о.    !"_cp866));
  Console::WriteLn(Margin + "!---------------------!---------------!");
  // Rows count from 1 and NumRow is the last one filled, so the stages reset NumRow only after
  // this call.
  for (int i = 1; i <= s.NumRow; ++i) {
    const DeviatRec& row = s.Deviat[i];
    Console::Write(Margin + "!" + RowHead(row, '!'));
    Console::Write(DeviationText(row, s.Ed.DeviationWidth));
    Console::WriteLn(s.Ed.TableRowEnd);
    if (s.Ed.TableRow) s.Ed.TableRow(s, row);
  }
  Console::WriteLn(Margin + rule);
  Console::WriteLn();
  if (s.Switch == 1) {
    Console::WriteLn("   Постройте столбчатую диаграмму зависимости точности"_cp866);
    Console::WriteLn("аппроксимации от выбранного вида аппроксимирующей функциию."_cp866);
    Console::WriteLn();
    Console::WriteLn("   Выберите наихудший и наилучший тип аппроксимации."_cp866);
    Console::WriteLn("Для этих двух случаев выполните этап 2 работы."_cp866);
    for (std::string_view line : s.Ed.Stage1AdviceTail) Console::WriteLn(line);
  } else if (s.Switch == 3) {
    Console::WriteLn("   Постройте график зависимости точности оценивания "_cp866);
    Console::WriteLn("от числа коэффициентов рассматриваемой аппроксимирующей"_cp866);
    Console::WriteLn("функции. Сделайте соответствующий вывод."_cp866);
    Console::WriteLn();
  }
}

}  // namespace Practicum
