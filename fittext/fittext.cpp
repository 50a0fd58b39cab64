// fittext: the approximation practicum, text edition.
#include "fittext/text_edition.h"
#include "practicum/practicum.h"
#include "suite/command_line.h"

int main(int argc, char** argv) {
  Suite::TakeArguments(argc, argv, "fittext");
  Practicum::Run(FitText::TextEdition());
}
