// The fixed screens of work 7: the task screen, the stage menu, the reminder to copy the
// results, and the closing screen.
#pragma once

namespace Screens {

// count line ends; none for count <= 0.
void BlankLines(int count);
// An empty line, the two reminder lines, then the wait for Enter.
void NotebookReminder();
// The title screen and the task screen up to the reminder's wait.
void TitleAndTask();
// Draws the menu and reads the stage 1..5, asking again after rubbish or a number outside.
int StageMenu();
// The closing banner (under what is on the screen) and the wait for Enter.
void ClosingScreen();

}  // namespace Screens
