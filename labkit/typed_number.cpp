// The typed numbers of works 5 and 6 that are asked for on a line of their own.
#include <cstdint>

#include "console/console.h"
#include "labkit/labkit.h"

namespace LabKit {

int32_t AskWholeNumber(std::string_view prompt, int32_t min, int32_t max) {
  for (;;) {
    Console::WriteLn(prompt);
    int32_t value = 0;
    if (Console::ReadLongInt(value) == 0 && value >= min && value <= max) return value;
  }
}

Real AskReal(std::string_view prompt) {
  for (;;) {
    Console::WriteLn(prompt);
    Real value = 0;
    if (Console::ReadReal(value) == 0) return value;
  }
}

}  // namespace LabKit
