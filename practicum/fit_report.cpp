// The result file of a stage-2 fit: its name under the prefix of the file "Rout", the report
// of the fit and the error box of a failed one.
#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"
#include "ioerrors/io_errors.h"
#include "leastsqr/leastsqr.h"
#include "practicum/practicum.h"
#include "runtime/cp866.h"
#include "runtime/io_result.h"
#include "runtime/number_format.h"

namespace Practicum {

using namespace LeastSqr;

namespace {

// "Rout." on DOS names the file ROUT in any case; here every spelling is accepted: "Rout" and
// "Rout." first, then the others in name order.
std::string PrefixFileName() {
  std::vector<std::string> found;
  // The directory is read with the C library: the C++ one's directory walk would bring its
  // locale machinery into the program, and with it pages of memory every run.
  DIR* dir = opendir(".");
  while (const dirent* entry = dir ? readdir(dir) : nullptr) {
    std::string name = entry->d_name;
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "rout" || lower == "rout.") found.push_back(std::move(name));
  }
  if (dir) closedir(dir);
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
  IOResult();
  return exists;
}

}  // namespace

std::string ReadPrefix() {
  const std::string file = PrefixFileName();
  std::string prefix;
  TextFile rout;
  if (!file.empty() && rout.Reset(file) && !rout.Eof()) prefix = rout.ReadLine();
  rout.Close();
  IOResult();
  return prefix;
}

void GetOutputFile(State& s) {
  std::string name;
  char answer;
  do {
    answer = 'Y';
    Console::WriteLn();
    Console::WriteLn("Введите произвольное имя выходного файла."_cp866);
    Console::Write("(Запомните его.): "_cp866);
    const std::string typed = Console::ReadLn();
    s.OutPrefix = ReadPrefix();
    name = s.OutPrefix + typed;
    s.OutToScreen = name.empty();  // the console device
    if (!s.OutToScreen && FileExists(name)) {
      Console::WriteLn();
      Console::Write("Файл с таким именем уже существует."_cp866);
      Console::WriteLn("Переписать в него (Y/N)?"_cp866);
      answer = ReadAnswer();
    }
    if (answer == 'Y') {
      s.OutFile.Rewrite(name);
      IOCheck(s);
    }
  } while (!(answer == 'Y' && !s.IOErr));
  Console::Write("Имя выходного файла "_cp866);
  Console::WriteLn(name);
}

void DisplayError(State& s) {
  IOErrors::DisplayError(s.OutFile, s.OutToScreen);
}

void Results(State& s) {
  TextFile& out = s.OutFile;
  // A whole line in one write: the file is written through, one system call a write.
  const auto Line = [&out](std::string_view text = {}) { out.WriteLn(text); };
  s.EndSwitch2 = 'Y';
  Line("Результаты измерений:"_cp866);
  Line("     X                   Y");
  for (int i = 1; i <= s.NumPoints; ++i) {
    Line(FormatFixed(s.XData[i], 8, 3) + std::string(10, ' ') + FormatFixed(s.YData[i], 12, 7));
  }
  Line();
  if (s.Error >= 1) DisplayError(s);
  if (s.Error == 0) {
    const std::string rule = "*" + std::string(40, '-') + "*";
    Line(rule);
    Line(ModuleName(s.Fit));
    Line(rule);
    Line();
    Line("Коэффициенты аппроксимации по МНК:"_cp866);
    for (int i = 1; i <= s.NumTerms; ++i) {
      Line(std::string("  Коэффициент a"_cp866) + FormatInt(i - 1) + ": " +
           FormatSci(s.Solution[i], 17));
    }
    Line();
    Line("     X" + std::string(7, ' ') + std::string("Аппроксимирующая"_cp866) +
         std::string(21, ' ') + std::string("Отклонение"_cp866));
    Line(std::string(18, ' ') + std::string("функция"_cp866));
    for (int i = 1; i <= s.NumPoints; ++i) {
      Line(FormatFixed(s.XData[i], 8, 4) + std::string(4, ' ') + FormatFixed(s.YFit[i], 13, 5) +
           std::string(20, ' ') + FormatFixed(s.Residual[i], 14, 5));
      if (s.Ed.FittedPoint) s.Ed.FittedPoint(s, s.XData[i], s.YFit[i]);
    }
    Line();
    Line(std::string(s.Ed.SigmaLabel) + FormatFixed(s.StandardDeviation, 9, 5));
  } else {
    switch (s.Error) {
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
  // comes only after a complete report of a successful fit, and while the stage goes on.
  IOCheck(s);
  if (s.Error == 0 && !s.IOErr && !s.StageAbandoned) {
    Console::WriteLn("Еше будете проводить аппроксимацию (Y/N) ?"_cp866);
    s.EndSwitch2 = ReadAnswer();
  }
  Console::WriteLn();
}

// Results has just checked the writing: a failure shown there is not shown twice. A close that
// fails (the last bytes not on the disk) is reported and the pass runs again.
void CloseOutFile(State& s) {
  const bool reported = s.IOErr;
  s.OutFile.Close();
  if (reported) {
    IOResult();
    s.EndSwitch2 = 'Y';
    return;
  }
  IOCheck(s);
  if (s.IOErr) s.EndSwitch2 = 'Y';
}

}  // namespace Practicum
