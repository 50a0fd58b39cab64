// The record of a session and its replay, as the console, the graphics kit and the run time see
// them. PROBLAB_RECORD=DIR keeps the dialogue, the pictures, the keys and the clock of the run in
// DIR; PROBLAB_REPLAY=DIR runs the recorded keys and clock again without a terminal and confirms
// the record or names its first difference. Every program starts this before main (Begin, from
// the source that the build generates for each program); elsewhere every call does nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "graphkit/picture.h"

namespace Record {

// name: the program's command, as the launcher runs it. Reads the two variables (a program
// given arguments keeps no record: it only answers them) and starts the record or the replay; a
// setting that cannot be kept (a directory that is not empty, a record that cannot be read) ends
// the program here with one line on standard error and exit code 2. Returns true, for the static
// that calls it.
bool Begin(const char* name);

bool Recording();
bool Replaying();

// What the console sees: text written to the text screen (CP866), each key byte the program
// takes, the answer of a test whether a key is waiting, and a wait for a key about to begin.
void Write(std::string_view cp866);
// The cursor was placed elsewhere (the screen cleared, a move): what is written next begins a
// line of the transcript of its own, never fused with the text it lands beside.
void TextMoved();
void KeyTaken(uint8_t code);
void KeyWaiting(bool waiting);
void BeforeWait();
// The text screen when the program takes a key outside graphics mode: its characters (CP866),
// row by row, columns to a row; placed: since the last key the program placed text itself
// (cleared the screen, moved the cursor, wrote a cell), so that the screen, not the flowing
// text, is what the student read; cleared: the screen was cleared since the last key.
void ScreenAtKey(std::string_view cells, int columns, bool placed, bool cleared);
// The framebuffer before a wait in graphics mode: a new picture joins the record.
void Picture(const GraphKit::Bitmap& pixels);
// The work ends early: standard input ended (the program is about to halt).
void EndOfInput();
// Async-signal-safe: the program is ending by this signal.
void OnSignal(int sig);

// The replay's keys, in place of standard input: the next key (0 and a scan code for an
// extended key), false when the record has no more; and whether the recorded program found a
// key waiting at this point.
bool NextKey(uint8_t& code, uint8_t& scan);
bool KeyWasWaiting();

}  // namespace Record
