// Variant input and fit settings: the variant question and its data file, the family menu and
// the number of parameters.
#include <string>

#include "console/console.h"
#include "leastsqr/leastsqr.h"
#include "practicum/practicum.h"
#include "runtime/cp866.h"
#include "runtime/io_result.h"
#include "runtime/number_format.h"
#include "runtime/number_read.h"

namespace Practicum {

using namespace LeastSqr;

namespace {

void AskToStop() {
  Console::WriteLn("Хотите прервать выполнение программы (Y/N) ?"_cp866);
  if (ReadAnswer() == 'Y') Abort();
}

}  // namespace

FitType FitOfMenu(int16_t numFit) {
  static constexpr FitType Menu[] = {Poly, Fourier, Power, Expo, Log, User};
  return Menu[numFit - 1];
}

void GetData(State& s) {
  GetTwoVectorsFromFile(s);
  if (s.StageAbandoned) return;
  s.NumTerms = 0;
  if (s.Switch == 2) GetOutputFile(s);
  do {
    Console::WriteLn("Число оцениваемых параметров в выбранной"_cp866);
    Console::Write("аппроксимирующей зависимости (<= "_cp866);
    Console::Write(FormatInt(s.NumPoints));
    Console::Write(")? ");
    ReadNumber(s.NumTerms);
    IOCheck(s);
    if (s.NumTerms <= 0) s.IOErr = true;
    if (s.NumTerms > s.NumPoints) {
      s.IOErr = true;
      Console::WriteLn();
      Console::WriteLn("Число оцениваемых параметров должно быть"_cp866);
      Console::WriteLn("меньше числа узлов аппроксимации."_cp866);
      Console::WriteLn();
    } else if (s.NumTerms > TNRowSize) {
      // A fit holds at most TNRowSize terms, whatever the number of points.
      s.IOErr = true;
      Console::WriteLn();
      Console::WriteLn("Число оцениваемых параметров должно быть"_cp866);
      Console::Write("не больше "_cp866);
      Console::Write(FormatInt(TNRowSize));
      Console::WriteLn(".");
      Console::WriteLn();
    }
  } while (s.IOErr);
}

// Reads pairs up to the end of the file: trailing blanks and empty lines make no point, and the
// points beyond TNColumnSize are left out with a warning.
void GetTwoVectorsFromFile(State& s) {
  NumVariant(s);
  if (!s.FlagStep) return;
  s.NumPoints = 0;
  while (!s.InFile.SeekEof()) {
    if (s.NumPoints == TNColumnSize) {
      Console::Write("Файл содержит больше "_cp866);
      Console::Write(FormatInt(TNColumnSize));
      Console::Write(" точек: прочитаны первые "_cp866);
      Console::Write(FormatInt(TNColumnSize));
      Console::WriteLn(".");
      break;
    }
    ++s.NumPoints;
    s.XData[s.NumPoints] = s.InFile.ReadReal();
    s.YData[s.NumPoints] = s.InFile.ReadReal();
    s.InFile.SkipLine();
    IOCheck(s);
  }
  s.InFile.Close();
  IOResult();
  Console::WriteLn("Считывание закончено"_cp866);
}

void NumVariant(State& s) {
  if (s.FlagStep) {
    std::string variant;
    for (;;) {
      Console::WriteLn();
      Console::Write("Введите номер Вашего варианта: "_cp866);
      variant = Console::ReadLn();
      const bool opened = s.InFile.Reset(variant);
      IOResult();  // the message of the failed open itself is not shown
      // A file without a single point would leave no number of parameters to answer: it is
      // refused like a variant whose file is missing.
      if (opened && !s.InFile.SeekEof()) break;
      s.InFile.Close();
      Console::WriteLn();
      Console::WriteLn("Неправильно набран номер варианта."_cp866);
      AskToStop();
    }
    Console::WriteLn("Файл данных открыт на считывание"_cp866);
    s.DataFileName = variant;
    const int position = NumberRead::Val(variant, s.NumVar);
    if (position != 0) {
      Console::Write("Код ошибки="_cp866);
      Console::WriteLn(FormatInt(position));
      Abort();
    }
  }
  GetTypeFit(s);
  if (s.Ed.AfterFamilyChosen) s.Ed.AfterFamilyChosen(s);
}

void GetTypeFit(State& s) {
  if (s.Switch == 1) ++s.NumFit;
  if (s.Switch == 2 || (s.Switch == 3 && s.NumRow == 0)) {
    bool chosen;
    do {
      Console::WriteLn("Введите номер выбранного типа аппроксимирующей функции (1-6):"_cp866);
      Console::WriteLn();
      Console::WriteLn("1- полином Чебышева N-го порядка;"_cp866);
      Console::WriteLn("2- функция Фурье;"_cp866);
      Console::WriteLn("3- показательная функция A*X^B;"_cp866);
      Console::WriteLn("4- экспоненциальная функция A*Exp(bx);"_cp866);
      Console::WriteLn("5- логарифмическая функция A*Log(bx);"_cp866);
      Console::WriteLn("6- степенной полином."_cp866);
      Console::WriteLn();
      Console::WriteLn("0-не могу выбрать."_cp866);
      ReadNumber(s.NumFit);
      IOCheck(s);
      if (s.NumFit == 0) AskToStop();
      chosen = s.NumFit >= 1 && s.NumFit <= 6 && !s.IOErr;
    } while (!chosen);
  }
  s.Fit = FitOfMenu(s.NumFit);
  Console::WriteLn();
  Console::WriteLn(ModuleName(s.Fit));
}

}  // namespace Practicum
