// Screen-position cursor moves for the text-menu unit, whichever window the unit has set.
#pragma once

namespace TextMenu::Moves {

// The window, remembered so that moves stay in screen positions.
void SetWindow(int x1, int y1, int x2, int y2);
void WholeScreen();
// To the screen position (x, y); ignored outside the screen or the window.
void MoveTo(int x, int y);
int ScreenX();
int ScreenY();

}  // namespace TextMenu::Moves
