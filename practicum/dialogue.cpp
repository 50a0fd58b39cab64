// The conventions of every prompt: the input check, the stop, typed numbers and one-key answers.
#include "console/console.h"
#include "ioerrors/answer.h"
#include "ioerrors/io_errors.h"
#include "practicum/practicum.h"
#include "runtime/io_result.h"

namespace Practicum {

void IOCheck(State& s) {
  s.IOErr = s.Ed.IOCheck();
}

bool ReportIOResult() {
  const int code = IOResult();
  if (code == 0) return false;
  const std::string_view message = IOErrors::ErrorMessage(code);
  Console::WriteLn();
  Console::WriteLn(message.empty() ? IOErrors::UnidentifiedMessage(code) : std::string(message));
  Console::WriteLn();
  return true;
}

// A token that is not a 16-bit integer leaves 0 and code 106 for the caller's IOCheck.
void ReadNumber(int16_t& value) {
  const int code = Console::ReadInteger(value);
  if (code != 0) SetIOResult(code);
}

char ReadAnswer() {
  return Answer::ReadAnswer();
}

}  // namespace Practicum
