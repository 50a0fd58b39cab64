// fittext: the approximation practicum, text edition.
#include "fittext/text_edition.h"
#include "console/console.h"
#include "practicum/practicum.h"
#include "suite/command_line.h"

int main(int argc, char** argv) {
  const Suite::Work& work = Suite::TakeArguments(argc, argv, "fittext");
  // The sizes come from the returned work, so the arguments are taken first.
  Console::SetLeastSize(work.LeastColumns, work.LeastRows);
  // If this returns, main ends with exit code 0.
  Practicum::Run(FitText::TextEdition());
}
