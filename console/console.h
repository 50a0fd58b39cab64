// The 80 x 25 text console every program talks through: a virtual screen of CP866 cells with
// attributes, the cursor and the output window, with DOS console semantics. The console starts
// on first use (Start() may be called early); it draws on the terminal when standard output is
// one, else it writes the plain character stream. Positions are 1-based (column, row).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/real.h"

namespace Console {

inline constexpr int Columns = 80;
inline constexpr int Rows = 25;

void Start();

// Screen and window.
void ClrScr();
void ClrEol();
void GotoXY(int x, int y);  // window-relative; ignored when outside the window
int WhereX();               // window-relative
int WhereY();
void Window(int x1, int y1, int x2, int y2);  // ignored when invalid
void TextAttr(uint8_t attr);                  // foreground + 16 * background
uint8_t GetTextAttr();
void TextColor(int color);       // 0..15 (+128 blink)
void TextBackground(int color);  // 0..7
void NormVideo();                // attribute 7
void HighVideo();                // bright foreground
void LowVideo();                 // normal-intensity foreground

// Output at the cursor: wraps at the window's right edge; CR, LF, BS and BEL act as on DOS;
// a line end at the window's bottom scrolls the window up.
void Write(std::string_view cp866);
void WriteLn(std::string_view cp866 = {});

// Keys. ReadKey returns a character, an extended key as 0 and then its scan code.
char ReadKey();
bool KeyPressed();
void WaitKey();  // blocks until a key is available without taking it
// The run time's read of a typed line: echo at the cursor, Backspace erases, Enter ends and
// writes a line end, at most 127 characters. Returns CP866 without the line end.
std::string ReadLn();
// The run time's typed-number reads (see runtime/number_read.h): 0, or 106 with value 0.
int ReadInteger(int16_t& value);
int ReadLongInt(int32_t& value);
int ReadReal(Real& value);

// The least window the program needs (80 x 24 for every work): a smaller terminal shows one
// line saying so in place of the screen, and keys wait unread until the window has grown.
void SetLeastSize(int columns, int rows);

// Time and sound.
void Delay(int milliseconds);
void Beep();                             // the terminal bell (BEL written to the screen)
void Tone(int hertz, int milliseconds);  // a tone: the bell, then the delay

// Cursor shape: visible or not, and the saved/restored scan-line shape of the DOS cursor.
void CursorOff();
void CursorOn();
uint16_t GetCursorShape();
void SetCursorShape(uint16_t shape);

// Direct cell access in screen coordinates (not window-relative); the cursor does not move.
// Outside the screen a read gives a blank with attribute 7 and a write is ignored.
struct Cell {
  uint8_t Char = ' ';
  uint8_t Attr = 7;
};
Cell ReadCell(int x, int y);
void WriteCell(int x, int y, Cell cell);

// Graphics mode, for the graphics kit. While it is on, text written with Write goes to
// Hooks.Write (the kit draws it at its text cursor), the text screen is kept as it was and not
// drawn, and before every wait for a key Hooks.BeforeWait runs (to present or save the
// picture) and the screen log gets "@graphics N". Leaving restores the text screen.
struct GraphicsHooks {
  std::function<void(std::string_view cp866)> Write;
  std::function<void()> BeforeWait;
  // A wait was woken by a resize or by the continue after Ctrl-Z (which gave the terminal
  // back): the picture is to be shown anew.
  std::function<void()> Redraw;
  // The window has become too small: the picture is taken off the terminal, where the line
  // that says so goes (an image that text and a cleared screen do not cover, a kitty one).
  std::function<void()> Hide;
};
void BeginGraphics(GraphicsHooks hooks);
void EndGraphics();
bool InGraphics();

// The real terminal, for the presenters of the graphics kit.
namespace Terminal {
// True when the console draws on a terminal (standard output is one), whoever has its keys.
bool Shows();
// True when standard input and output are a terminal that this process owns (foreground).
bool Owned();
// Size in characters and, when the terminal tells it, in pixels (0 when unknown).
struct Size {
  int Columns = 80, Rows = 24, PixelWidth = 0, PixelHeight = 0;
};
Size GetSize();
// Whether the terminal's codeset is UTF-8, and the glyph of each CP866 byte in it.
bool Utf8();
const std::array<std::string, 256>& Glyphs();
// Raw bytes to the terminal, in one write, bypassing the screen model.
void WriteRaw(std::string_view bytes);
// Sends request and collects the reply until complete(reply) is true or timeoutMs passes.
// Bytes that are not part of the reply stay queued as keys; replies arriving later are
// recognised and dropped by the key decoder.
std::string Query(std::string_view request, const std::function<bool(std::string_view)>& complete,
                  int timeoutMs);
// A sequence written first on every way out while set (for example: leave the alternate
// screen, delete an image); empty to clear.
void SetRestorePrefix(std::string bytes);
}  // namespace Terminal

}  // namespace Console
