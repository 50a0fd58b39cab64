// fittext: the approximation practicum, text edition.
#include "fittext/practicum.h"

int main() {
  Practicum::Run(Practicum::TextEdition());
}
