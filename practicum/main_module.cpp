// The practicum's main module: the state, the title box, the stage menu and the three stages.
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "practicum/practicum.h"
#include "runtime/cp866.h"
#include "runtime/number_format.h"
#include "runtime/run_error.h"

namespace Practicum {

const Edition* Ed = nullptr;  // set by Run
TNColumnVector XData, YData;
int16_t NumPoints = 0, NumTerms = 0;
TNRowVector Solution;
TNColumnVector YFit, Residual;
Float StandardDeviation = 0, Variance = 0;
uint8_t Error = 0;
FitType Fit = Expo;
int16_t NumFit = 0, Switch = 0, NumRow = 0, NumVar = 0;
DeviatTabl Deviat;
bool FlagStep = true, IOErr = false;
char EndSwitch2 = 0, EndSwitch3 = 0;
TextFile InFile, OutFile;
bool OutToScreen = false;
std::string OutPrefix;
bool StageAbandoned = false;

namespace {

const std::string Margin(5, ' ');
const std::string StageRule = Margin + "*" + std::string(42, '-') + "*";

void TitleBox() {
  const std::string border = Margin + "*" + std::string(48, '-') + "*";
  const std::string blank(48, ' ');
  const std::string_view texts[] = {Ed->TitleText, blank,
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

void StageBox() {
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
  Console::WriteLn(FormatInt(Switch));
  Console::WriteLn(StageRule);
  Console::WriteLn(StageRule);
  if (Switch >= 1 && Switch <= 3) {
    for (std::string_view line : Descriptions[Switch - 1]) {
      Console::Write(Margin + "!");
      Console::Write(line);
      Console::WriteLn("!");
    }
  }
  Console::WriteLn(StageRule);
}

// Takes the edition's request to end the stage.
bool Abandoned() {
  const bool abandoned = StageAbandoned;
  StageAbandoned = false;
  return abandoned;
}

void Stage1() {
  NumFit = 0;
  do {
    GetData();
    if (Abandoned()) {
      NumFit = 0;
      NumRow = 0;
      return;
    }
    FitData();
    NumRow = NumFit;
    TablDeviat();
    FlagStep = false;
  } while (NumFit != 6);
  WriteTablDev();
  if (Ed->AfterStage) Ed->AfterStage(1);
  NumFit = 0;
  NumRow = 0;
}

void Stage2() {
  do {
    GetData();
    if (Abandoned()) return;
    FitData();
    Results();
    CloseOutFile();
    if (Ed->AfterPass) Ed->AfterPass();
    FlagStep = false;
  } while (EndSwitch2 != 'N');
  Console::WriteLn();
  for (std::string_view line : Ed->Stage2Closing) Console::WriteLn(line);
  if (Ed->AfterStage) Ed->AfterStage(2);
}

// The table has room for DeviatRows rows: the stage ends by itself with the last of them.
void Stage3() {
  NumRow = 0;
  do {
    GetData();
    if (Abandoned()) {
      NumRow = 0;
      return;
    }
    FitData();
    ++NumRow;
    TablDeviat();
    FlagStep = false;
  } while (EndSwitch3 != 'Y');
  WriteTablDev();
  NumRow = 0;
  if (Ed->AfterStage) Ed->AfterStage(3);
}

}  // namespace

void Initialize() {
  XData.Fill(0);
  YData.Fill(0);
  YFit.Fill(0);
  Residual.Fill(0);
  Solution.Fill(0);
  Error = 0;
}

void FitData() {
  LeastSquares(NumPoints, XData, YData, NumTerms, Solution, YFit, Residual, StandardDeviation,
               Variance, Error, Fit);
}

void NumChapter() {
  Console::WriteLn(Margin + "*" + std::string(54, '-') + "*");
  do {
    Console::WriteLn("Введите номер этапа работы. "_cp866);
    Console::Write("(Если работа закончена, введите '0'.): "_cp866);
    ReadNumber(Switch);
    IOCheck();
    if (Switch == 0) {
      Console::WriteLn("Вы хотите выйти из программы (Y/N) ?"_cp866);
      // Any answer but "N" confirms, also after a malformed number.
      IOErr = ReadAnswer() == 'N';
    }
  } while (!(std::abs(Switch) <= 3 && !IOErr));
  Console::WriteLn(StageRule);
  if (Switch == 0) {
    Console::Write(std::string(15, ' '));
    Console::WriteLn("РАБОТА ЗАКОНЧЕНА. СПАСИБО."_cp866);
    Console::WriteLn(StageRule);
    Console::Delay(1000);
    RunTime::Halt(0);
  }
  StageBox();
}

void Run(const Edition& edition) {
  Ed = &edition;
  Console::ClrScr();
  Initialize();
  NumRow = 0;
  FlagStep = true;
  TitleBox();
  for (;;) {
    NumChapter();
    switch (Switch) {
      case 1:
        Stage1();
        break;
      case 2:
        Stage2();
        break;
      case 3:
        Stage3();
        break;
      default:
        break;  // -1..-3: the box with the number, and the menu again
    }
  }
}

}  // namespace Practicum
