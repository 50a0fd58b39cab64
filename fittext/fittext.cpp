// fittext: the approximation practicum, text edition.
#include "fittext/text_edition.h"
#include "practicum/practicum.h"

int main() {
  Practicum::Run(FitText::TextEdition());
}
