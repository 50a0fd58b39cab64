// Work 7: the order of a regression. 50 noisy measurements of a polynomial hidden from the
// student are simulated; the student picks an order, builds and solves the normal equations of
// the least-squares fit, checks the order with a statistic and learns at the end whether the
// order was the true one.
#include "console/console.h"
#include "lab7/screens.h"
#include "lab7/stages.h"
#include "runtime/run_error.h"
#include "suite/command_line.h"

int main(int argc, char** argv) {
  const Suite::Work& work = Suite::TakeArguments(argc, argv, "lab7");
  Console::SetLeastSize(work.LeastColumns, work.LeastRows);
  Console::Start();
  Screens::TitleAndTask();
  Work::State s;
  for (;;) {
    switch (Screens::StageMenu()) {
      case 1:
        Stages::Simulation(s);
        break;
      case 2:
        Stages::NormalEquations(s);
        break;
      case 3:
        Stages::Solution(s);
        break;
      case 4:
        Stages::OrderCheck(s);
        break;
      default:
        if (!Stages::Verdict(s)) RunTime::Halt(0);
        break;
    }
  }
}
