// Variant input and fit settings: the variant question and its data file, the family menu and
// the number of parameters.
#include <string>

#include "console/console.h"
#include "practicum/practicum.h"
#include "runtime/cp866.h"
#include "runtime/io_result.h"
#include "runtime/number_format.h"
#include "runtime/number_read.h"

namespace Practicum {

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

void GetData() {
  GetTwoVectorsFromFile();
  if (StageAbandoned) return;
  NumTerms = 0;
  if (Switch == 2) GetOutputFile();
  do {
    Console::WriteLn("Число оцениваемых параметров в выбранной"_cp866);
    Console::Write("аппроксимирующей зависимости (<= "_cp866);
    Console::Write(FormatInt(NumPoints));
    Console::Write(")? ");
    ReadNumber(NumTerms);
    IOCheck();
    if (NumTerms <= 0) IOErr = true;
    if (NumTerms > NumPoints) {
      IOErr = true;
      Console::WriteLn();
      Console::WriteLn("Число оцениваемых параметров должно быть"_cp866);
      Console::WriteLn("меньше числа узлов аппроксимации."_cp866);
      Console::WriteLn();
    } else if (NumTerms > TNRowSize) {
      // A fit holds at most TNRowSize terms, whatever the number of points.
      IOErr = true;
      Console::WriteLn();
      Console::WriteLn("Число оцениваемых параметров должно быть"_cp866);
      Console::Write("не больше "_cp866);
      Console::Write(FormatInt(TNRowSize));
      Console::WriteLn(".");
      Console::WriteLn();
    }
  } while (IOErr);
}

// Reads pairs up to the end of the file: trailing blanks and empty lines make no point, and the
// points beyond TNColumnSize are left out with a warning.
void GetTwoVectorsFromFile() {
  NumVariant();
  if (!FlagStep) return;
  NumPoints = 0;
  while (!InFile.SeekEof()) {
    if (NumPoints == TNColumnSize) {
      Console::Write("Файл содержит больше "_cp866);
      Console::Write(FormatInt(TNColumnSize));
      Console::Write(" точек: прочитаны первые "_cp866);
      Console::Write(FormatInt(TNColumnSize));
      Console::WriteLn(".");
      break;
    }
    ++NumPoints;
    XData[NumPoints] = InFile.ReadReal();
    YData[NumPoints] = InFile.ReadReal();
    InFile.SkipLine();
    IOCheck();
  }
  InFile.Close();
  IoResult();
  Console::WriteLn("Считывание закончено"_cp866);
}

void NumVariant() {
  if (FlagStep) {
    std::string variant;
    for (;;) {
      Console::WriteLn();
      Console::Write("Введите номер Вашего варианта: "_cp866);
      variant = Console::ReadLn();
      const bool opened = InFile.Reset(variant);
      IoResult();  // the message of the failed open itself is not shown
      // A file without a single point would leave no number of parameters to answer: it is
      // refused like a variant whose file is missing.
      if (opened && !InFile.SeekEof()) break;
      InFile.Close();
      Console::WriteLn();
      Console::WriteLn("Неправильно набран номер варианта."_cp866);
      AskToStop();
    }
    Console::WriteLn("Файл данных открыт на считывание"_cp866);
    const int position = NumberRead::Val(variant, NumVar);
    if (position != 0) {
      Console::Write("Код ошибки="_cp866);
      Console::WriteLn(FormatInt(position));
      Abort();
    }
  }
  GetTypeFit();
  if (Ed->AfterFamilyChosen) Ed->AfterFamilyChosen();
}

void GetTypeFit() {
  if (Switch == 1) ++NumFit;
  if (Switch == 2 || (Switch == 3 && NumRow == 0)) {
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
      ReadNumber(NumFit);
      IOCheck();
      if (NumFit == 0) AskToStop();
      chosen = NumFit >= 1 && NumFit <= 6 && !IOErr;
    } while (!chosen);
  }
  Fit = FitOfMenu(NumFit);
  Console::WriteLn();
  Console::WriteLn(ModuleName(Fit));
}

}  // namespace Practicum
