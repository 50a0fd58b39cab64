// The result file of a stage-2 fit: its name under the prefix of the file "Rout", the report
// of the fit and the error box of a failed one.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "ioerrors/io_errors.h"
#include "practicum/practicum.h"
#include "runtime/cp866.h"
#include "runtime/io_result.h"
#include "runtime/number_format.h"

namespace Practicum {

namespace {

// "Rout." on DOS names the file ROUT in any case; here every spelling is accepted: "Rout" and
// "Rout." first, then the others in name order.
std::string PrefixFileName() {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
    std::string name = entry.path().filename().string();
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "rout" || lower == "rout.") found.push_back(std::move(name));
  }
  if (found.empty()) return {};
  std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
    const int ra = a == "Rout" ? 0 : a == "Rout." ? 1 : 2;
    const int rb = b == "Rout" ? 0 : b == "Rout." ? 1 : 2;
    return ra != rb ? ra < rb : a < b;
  });
  // A file name ending in "." is the DOS way of saying "no extension": the run time drops that
  // dot, so a file whose name really ends in one is reached with one more.
  return found.front().back() == '.' ? found.front() + "." : found.front();
}

// "Exists" is tested by opening for appending, which reads nothing (the name may be a device
// that never ends, such as /dev/full) and maps the name as creating it will.
bool FileExists(const std::string& name) {
  TextFile probe;
  const bool exists = probe.Append(name);
  probe.Close();
  IoResult();
  return exists;
}

void Line(std::string_view text = {}) {
  OutFile.WriteLn(text);
}

}  // namespace

std::string ReadPrefix() {
  const std::string file = PrefixFileName();
  std::string prefix;
  TextFile rout;
  if (!file.empty() && rout.Reset(file) && !rout.Eof()) prefix = rout.ReadLine();
  rout.Close();
  IoResult();
  return prefix;
}

void GetOutputFile() {
  std::string name;
  char answer;
  do {
    answer = 'Y';
    Console::WriteLn();
    Console::WriteLn("Введите произвольное имя выходного файла."_cp866);
    Console::Write("(Запомните его.): "_cp866);
    const std::string typed = Console::ReadLn();
    OutPrefix = ReadPrefix();
    name = OutPrefix + typed;
    OutToScreen = name.empty();  // the console device
    if (!OutToScreen && FileExists(name)) {
      Console::WriteLn();
      Console::Write("Файл с таким именем уже существует."_cp866);
      Console::WriteLn("Переписать в него (Y/N)?"_cp866);
      answer = ReadAnswer();
    }
    if (answer == 'Y') {
      OutFile.Rewrite(name);
      IOCheck();
    }
  } while (!(answer == 'Y' && !IOErr));
  Console::Write("Имя выходного файла "_cp866);
  Console::WriteLn(name);
}

void DisplayError() {
  IOErrors::DisplayError(OutFile, OutToScreen);
}

void Results() {
  EndSwitch2 = 'Y';
  Line("Результаты измерений:"_cp866);
  Line("     X                   Y");
  for (int i = 1; i <= NumPoints; ++i) {
    OutFile.Write(FormatFixed(XData[i], 8, 3));
    OutFile.Write(std::string(10, ' '));
    Line(FormatFixed(YData[i], 12, 7));
  }
  Line();
  if (Error >= 1) DisplayError();
  if (Error == 0) {
    const std::string rule = "*" + std::string(40, '-') + "*";
    Line(rule);
    Line(ModuleName(Fit));
    Line(rule);
    Line();
    Line("Коэффициенты аппроксимации по МНК:"_cp866);
    for (int i = 1; i <= NumTerms; ++i) {
      OutFile.Write("  Коэффициент a"_cp866);
      OutFile.Write(FormatInt(i - 1));
      OutFile.Write(": ");
      Line(FormatSci(Solution[i], 17));
    }
    Line();
    OutFile.Write("     X" + std::string(7, ' '));
    OutFile.Write("Аппроксимирующая"_cp866);
    OutFile.Write(std::string(21, ' '));
    Line("Отклонение"_cp866);
    OutFile.Write(std::string(18, ' '));
    Line("функция"_cp866);
    for (int i = 1; i <= NumPoints; ++i) {
      OutFile.Write(FormatFixed(XData[i], 8, 4));
      OutFile.Write(std::string(4, ' '));
      OutFile.Write(FormatFixed(YFit[i], 13, 5));
      OutFile.Write(std::string(20, ' '));
      Line(FormatFixed(Residual[i], 14, 5));
      if (Ed->FittedPoint) Ed->FittedPoint(XData[i], YFit[i]);
    }
    Line();
    OutFile.Write(Ed->SigmaLabel);
    Line(FormatFixed(StandardDeviation, 9, 5));
  } else {
    switch (Error) {
      case TooFewPoints:
        Line("Нельзя задавать лишь одну точку измерений."_cp866);
        break;
      case NoTerms:
        Line("Число оцениваемых параметров должно быть больше нуля."_cp866);
        break;
      case TooManyTerms:
        Line("Число оцениваемых параметров должно быть"_cp866);
        Line("меньше числа точек измерений."_cp866);
        break;
      default:
        Line("Для данной последовательноси чисел решения по МНК нет."_cp866);
        break;
    }
  }
  // A report that could not be written is reported, and the pass runs again: the question
  // comes only after a complete report of a successful fit.
  IOCheck();
  if (Error == 0 && !IOErr) {
    Console::WriteLn("Еше будете проводить аппроксимацию (Y/N) ?"_cp866);
    EndSwitch2 = ReadAnswer();
  }
  Console::WriteLn();
}

// Results has just checked the writing: a failure shown there is not shown twice. A close that
// fails (the last bytes not on the disk) is reported and the pass runs again.
void CloseOutFile() {
  const bool reported = IOErr;
  OutFile.Close();
  if (reported) {
    IoResult();
    EndSwitch2 = 'Y';
    return;
  }
  IOCheck();
  if (IOErr) EndSwitch2 = 'Y';
}

}  // namespace Practicum
