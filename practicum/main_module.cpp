// The practicum's main module: the title box, the stage menu and the three stages.
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "practicum/practicum.h"
#include "runtime/cp866.h"
#include "runtime/number_format.h"
#include "runtime/run_error.h"

namespace Practicum {

namespace {

const std::string Margin(5, ' ');
// Built from Margin, which must therefore be defined first. The 42 dashes match the 42-character
// lines in StageBox.
const std::string StageRule = Margin + "*" + std::string(42, '-') + "*";

void TitleBox(const State& s) {
  const std::string border = Margin + "*" + std::string(48, '-') + "*";
  // The array below holds only views, so this string needs a name and must live until the loop has
  // printed it.
  const std::string blank(48, ' ');
  const std::string_view texts[] = {s.Ed.TitleText, blank,
                                    "     АППРОКСИМАЦИЯ   ТАБЛИЧНЫХ   ФУНКЦИЙ        "_cp866,
                                    "  РАЗЛИЧНЫМИ  АНАЛИТИЧЕСКИМИ  ЗАВИСИМОСТЯМИ     "_cp866,
                                    "  С ПОМОЩЬЮ   МЕТОДА  НАИМЕНЬШИХ  КВАДРАТОВ     "_cp866};
  Console::WriteLn(border);
  Console::WriteLn(border);
  for (std::string_view text : texts) {
    Console::Write(Margin + "!");
    Console::Write(text);
    Console::WriteLn("!");
  }
  Console::WriteLn(border);
  Console::WriteLn(border);
}

void StageBox(const State& s) {
  static constexpr std::string_view Descriptions[3][3] = {
      {"  Оценка зависимости точности оценивания  "_cp866,
       "      от вида аппроксимирующей функции    "_cp866,
       "    ( при эаданном числе коэффициентов )  "_cp866},
      {"   Построение аппроксимирующих функций    "_cp866,
       "  для найденных наилучшего и наихудшего   "_cp866,
       "         типов аппроксимации              "_cp866},
      {"      Оценка точности аппроксимации       "_cp866,
       " в зависимости от количества коэффициентов"_cp866,
       "    заданной аппроксимирующей функции     "_cp866}};
  Console::Write(Margin);
  Console::Write("             ЭТАП РАБОТЫ "_cp866);
  Console::WriteLn(FormatInt(s.Switch));
  Console::WriteLn(StageRule);
  Console::WriteLn(StageRule);
  // NumChapter also lets -1 to -3 through; for those the box has a number but no text, and the
  // test keeps the index Switch - 1 within the array.
  if (s.Switch >= 1 && s.Switch <= 3) {
    for (std::string_view line : Descriptions[s.Switch - 1]) {
      Console::Write(Margin + "!");
      Console::Write(line);
      Console::WriteLn("!");
    }
  }
  Console::WriteLn(StageRule);
}

// Takes the edition's request to end the stage.
bool Abandoned(State& s) {
  // Reading the request also clears it, so one request ends one stage and does not carry over into
  // the next.
  const bool abandoned = s.StageAbandoned;
  s.StageAbandoned = false;
  return abandoned;
}

// Goes through the families in one run. Nothing in the loop body itself advances NumFit, so
// GetData has to bring it to 6 for the loop to end.
void Stage1(State& s) {
  s.NumFit = 0;
  do {
    GetData(s);
    if (Abandoned(s)) {
      s.NumFit = 0;
      s.NumRow = 0;
      return;
    }
    FitData(s);
    // Row k belongs to fit k, and TablDeviat uses NumRow as its index, so this has to come first.
    s.NumRow = s.NumFit;
    TablDeviat(s);
    s.FlagStep = false;
  } while (s.NumFit != 6);
  WriteTablDev(s);
  if (s.Ed.AfterStage) s.Ed.AfterStage(s, 1);
  // The counters are cleared only after the table and the AfterStage hook, which can still read
  // the filled rows through NumRow.
  s.NumFit = 0;
  s.NumRow = 0;
}

// Each pass writes one result file. A failed fit, or a failure in writing or closing, leaves
// EndSwitch2 at 'Y', so the pass repeats without asking.
void Stage2(State& s) {
  do {
    GetData(s);
    if (Abandoned(s)) return;
    FitData(s);
    // Results must run before CloseOutFile, which looks at the IOErr it leaves to avoid reporting
    // the same failure twice.
    Results(s);
    CloseOutFile(s);
    if (s.Ed.AfterPass) s.Ed.AfterPass(s);
    s.FlagStep = false;
    // Results asks no question once the stage is abandoned and leaves EndSwitch2 at 'Y'. Without
    // this second test the loop would start another pass.
    if (Abandoned(s)) return;
  } while (s.EndSwitch2 != 'N');
  Console::WriteLn();
  for (std::string_view line : s.Ed.Stage2Closing) Console::WriteLn(line);
  if (s.Ed.AfterStage) s.Ed.AfterStage(s, 2);
}

// The table has room for DeviatRows rows: the stage ends by itself with the last of them.
void Stage3(State& s) {
  s.NumRow = 0;
  do {
    GetData(s);
    if (Abandoned(s)) {
      s.NumRow = 0;
      return;
    }
    FitData(s);
    // Raised before the row is stored, so the first fit goes to row 1.
    ++s.NumRow;
    TablDeviat(s);
    s.FlagStep = false;
  } while (s.EndSwitch3 != 'Y');
  WriteTablDev(s);
  s.NumRow = 0;
  if (s.Ed.AfterStage) s.Ed.AfterStage(s, 3);
}

}  // namespace

void Initialize(State& s) {
  s.XData.Fill(0);
  s.YData.Fill(0);
  s.YFit.Fill(0);
  s.Residual.Fill(0);
  s.Solution.Fill(0);
  s.Error = 0;
}

// A failed fit sets Error and zeroes Solution but leaves YFit, Residual, StandardDeviation and
// Variance as the previous fit set them. Readers must test Error first, as DeviationText and
// Results do.
void FitData(State& s) {
  LeastSquares(s.NumPoints, s.XData, s.YData, s.NumTerms, s.Solution, s.YFit, s.Residual,
               s.StandardDeviation, s.Variance, s.Error, s.Fit);
}

void NumChapter(State& s) {
  Console::WriteLn(Margin + "*" + std::string(54, '-') + "*");
  // Repeats until the number lies in -3..3 and IOErr is false. std::abs works on an int here, so
  // even -32768 becomes 32768 and is refused.
  do {
    Console::WriteLn("Введите номер этапа работы. "_cp866);
    Console::Write("(Если работа закончена, введите '0'.): "_cp866);
    ReadNumber(s.Switch);
    IOCheck(s);
    // ReadNumber leaves 0 for a malformed entry, so typing "abc" also leads to this question.
    // IOErr is then reused for the reply: 'N' sets it and the menu prompt repeats, while another
    // key clears it and the loop ends.
    if (s.Switch == 0) {
      Console::WriteLn("Вы хотите выйти из программы (Y/N) ?"_cp866);
      // Any answer but "N" confirms, also after a malformed number.
      s.IOErr = ReadAnswer() == 'N';
    }
  } while (!(std::abs(s.Switch) <= 3 && !s.IOErr));
  Console::WriteLn(StageRule);
  if (s.Switch == 0) {
    Console::Write(std::string(15, ' '));
    Console::WriteLn("РАБОТА ЗАКОНЧЕНА. СПАСИБО."_cp866);
    Console::WriteLn(StageRule);
    Console::Delay(1000);
    // Halt ends the program here; StageBox below is meant for a nonzero Switch.
    RunTime::Halt(0);
  }
  StageBox(s);
}

// The work ends inside a step (Halt or Abort), never here: the state lives as long as the
// program, and nothing global refers to it.
void Run(const Edition& edition) {
  State s(edition);
  Console::ClrScr();
  Initialize(s);
  TitleBox(s);
  for (;;) {
    NumChapter(s);
    switch (s.Switch) {
      case 1:
        Stage1(s);
        break;
      case 2:
        Stage2(s);
        break;
      case 3:
        Stage3(s);
        break;
      default:
        break;  // -1..-3: the box with the number, and the menu again
    }
  }
}

}  // namespace Practicum
