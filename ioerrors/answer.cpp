#include "ioerrors/answer.h"

#include <string>

#include "console/console.h"
#include "runtime/cp866.h"
#include "runtime/run_error.h"

namespace Answer {

char ReadAnswer() {
  char key = Console::ReadKey();
  if (key == 0) {
    // An extended key is no answer; its scan code is dropped with it.
    Console::ReadKey();
    Console::WriteLn();
    return 0;
  }
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  // A control key (Enter, Esc) moves nothing on the screen: only the line end shows.
  Console::WriteLn(static_cast<unsigned char>(key) >= ' ' ? std::string(1, key) : std::string());
  return key;
}

void Abort() {
  Console::Window(1, 1, Console::Columns, Console::Rows);
  Console::NormVideo();
  Console::ClrEol();
  Console::GotoXY(1, Console::Rows);
  Console::Write("Программа прервана пользователем."_cp866);
  RunTime::Halt(0);
}

}  // namespace Answer
