/*
 * Prints the fixed texts around the numerical stages and holds the program where the student has
 * to read or choose. The task screen ends in the same reminder the stages use. The menu is drawn
 * once per call, and a refused answer only adds a message under it.
 */
#include "lab7/screens.h"

#include <cstdint>

#include "console/console.h"
#include "lab7/texts.h"
#include "lab7/typed_input.h"
#include "labkit/labkit.h"

namespace Screens {

void BlankLines(int count) {
  for (int i = 0; i < count; ++i) Console::WriteLn();
}

void NotebookReminder() {
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::NotebookLine);
  Console::WriteLn(Lab7Texts::ContinueLine);
  LabKit::WaitForEnter();
}

void TitleAndTask() {
  Console::ClrScr();
  LabKit::TitleScreen(7);
  Console::ClrScr();
  BlankLines(3);
  Console::Write(Lab7Texts::MethodTitle);
  BlankLines(2);
  for (const auto line : Lab7Texts::Task) Console::WriteLn(line);
  BlankLines(2);
  NotebookReminder();
}

int StageMenu() {
  Console::ClrScr();
  BlankLines(3);
  Console::Write(Lab7Texts::MenuPrompt);
  BlankLines(2);
  for (const auto line : Lab7Texts::Menu) Console::WriteLn(line);
  for (;;) {
    int16_t stage = 0;
    // Keep leaves the rest of the line for the next read, so "1 7" picks stage 1 and then answers
    // its variant prompt with 7.
    if (TypedInput::ReadInteger(stage, TypedInput::Rest::Keep) != 0)
      Console::WriteLn(Lab7Texts::MenuInputError);
    else if (stage < 1 || stage > 5)
      Console::WriteLn(Lab7Texts::MenuOutOfRange);
    else
      return stage;
  }
}

void ClosingScreen() {
  LabKit::ClosingScreen(10, {"", Lab7Texts::WorkDone, "", Lab7Texts::WishSuccess, ""}, 10);
}

}  // namespace Screens
