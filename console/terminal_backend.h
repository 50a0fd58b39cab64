// Drawing the virtual screen on a real terminal (standard output is one).
//
// The terminal is not cleared at start. Until the program first places text itself (clears
// the screen, moves the cursor, sets a window, writes a cell or clears a line end) the console
// is in line mode: writes go out as a stream at the terminal's cursor, as a line-oriented
// program's do. The first placing call takes the terminal over: what it showed is scrolled
// into its history, and from then on the virtual screen is drawn at the top-left by the diff
// renderer. A terminal smaller than 80 x 25 shows the rows around the cursor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen_model.h"

namespace Console::TerminalBackend {

void Start();
bool LineMode();
// The first placing call: from now on the screen is drawn from the top-left.
void TakeOver();
// Line mode: mirrors one written character.
void LineWrite(ScreenModel::WriteEffect effect, uint8_t c, uint8_t attr);
// Sends what changed (at once, or when force is false only if a while has passed since the
// last update, so long computations still show their progress).
void Update(ScreenModel::Screen& s, bool cursorVisible, bool force = true);
void Bell();
// A terminal smaller than the screen: a cursor that moves above the rows in view (row 0-based)
// brings them up at once, so a screen drawn anew from the top is shown from the top however
// soon after the last update it comes; the view moves down when an update finds the cursor
// below it.
void FollowUp(int cursorRow);
// The terminal was changed behind the renderer's back (graphics): the next update is absolute.
void Forget();
// The last update before the terminal is given back, as bytes for the restore write.
std::string FinalUpdate(ScreenModel::Screen& s, bool cursorVisible);
// Writes what is waiting in the output buffer.
void FlushPending();
// The least window the program needs; a smaller one shows a line saying so in place of the
// screen (in line mode nothing is held back: lines wrap as any command's).
void SetLeastSize(int columns, int rows);
// True while the screen is drawn and the window is smaller than that least.
bool TooSmall();
// Shows the line in place of the text screen or of a picture (once for each size).
void ShowSizeNote(bool overTextScreen);
// Signal flags, set by the handlers.
void NoteResize();
void NoteContinue();
// Bytes straight to the terminal.
void WriteAll(std::string_view bytes);

}  // namespace Console::TerminalBackend
