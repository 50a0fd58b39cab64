// Work 5: the Kolmogorov goodness-of-fit test of a simulated sample against four laws, and the
// omega-square test of homogeneity of two normal samples, in this fixed order.
#include "console/console.h"
#include "lab5/tasks.h"
#include "labkit/labkit.h"
#include "runtime/cp866.h"
#include "runtime/run_error.h"
#include "suite/command_line.h"

int main(int argc, char** argv) {
  const Suite::Work& work = Suite::TakeArguments(argc, argv, "lab5");
  Console::SetLeastSize(work.LeastColumns, work.LeastRows);
  Console::Start();
  Console::ClrScr();
  LabKit::TitleScreen(5);
  Console::ClrScr();
  KolmogorovTask();
  OmegaSquareTask();
  LabKit::ClosingScreen(11,
                        {"", "            Выполнение работы закончено."_cp866,
                         "                   Желаем успехов"_cp866, ""},
                        10);
  RunTime::Halt(0);
}
