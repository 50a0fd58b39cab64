// Work 6: tests of the independence of two samples by the sample correlation, by Spearman's
// rank correlation and by the chi-square statistic of a 2 x 2 table.
#include <string>

#include "console/console.h"
#include "lab6/tasks.h"
#include "labkit/labkit.h"
#include "runtime/cp866.h"
#include "runtime/generator.h"
#include "runtime/run_error.h"
#include "suite/command_line.h"

namespace {

void FrameLine(std::string_view inner) {
  std::string line(" ║"_cp866);
  line += inner;
  // Counts bytes, which are columns in CP866: the padding ends at column 77 and the closing bar
  // takes 78, the width of the rules in TaskScreen (2 + 75 + 1). Longer text would be cut.
  line.resize(77, ' ');
  line += "║"_cp866;
  Console::WriteLn(line);
}

void TaskScreen() {
  Console::ClrScr();
  std::string rule;
  for (int i = 0; i < 75; ++i) rule += "═"_cp866;
  Console::WriteLn(std::string(" ╔"_cp866) + rule + std::string("╗"_cp866));
  FrameLine("");
  FrameLine("              Проверка гипотез о независимости 2-х выборок"_cp866);
  FrameLine("");
  FrameLine("                   ( критерии Спирмена и хи-квадрат )"_cp866);
  FrameLine("");
  FrameLine("");
  Console::WriteLn(std::string(" ╚"_cp866) + rule + std::string("╝"_cp866));
  Console::WriteLn();
}

void ClosingScreen() {
  Console::ClrScr();
  LabKit::ClosingScreen(11,
                        {"", "    В Ы П О Л Н Е Н И Е    Р А Б О Т Ы    З А К О Н Ч Е Н О"_cp866,
                         "              Ж Е Л А Е М      У С П Е Х А !"_cp866},
                        11);
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first because the work it returns supplies the least screen size, set before the console
  // starts.
  const Suite::Work& work = Suite::TakeArguments(argc, argv, "lab6");
  Console::SetLeastSize(work.LeastColumns, work.LeastRows);
  Console::Start();
  Console::ClrScr();
  LabKit::TitleScreen(6);
  TaskScreen();
  // Precedes the tasks because they draw random samples.
  Generator::Randomize();
  IndependentTask();
  DependentTask();
  // Needs IndependentTask to have run: it plots that task's X and H and prints its stored figures,
  // which would otherwise still be zeros. DependentTask fills its own arrays, so running between
  // them disturbs nothing.
  UncorrelatedTask();
  ClosingScreen();
  RunTime::Halt(0);
}
