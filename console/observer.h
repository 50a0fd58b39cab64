// Watching the console from above: a layer that must see the session as it happens (the record
// of a session, its replay) attaches here, and the console never names it. Attach before the
// console starts (from a static initialiser before main, say); every member left null is not
// told.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/screen_model.h"

namespace Console {

struct Observer {
  // Text written to the text screen (CP866), before the screen takes it.
  void (*Written)(std::string_view cp866) = nullptr;
  // The cursor was placed elsewhere than after the text written last (the screen cleared, a
  // move, a window): what is written next does not continue the text before it.
  void (*Moved)() = nullptr;
  // The program takes a key outside graphics mode, just before KeyTaken: the screen it read is
  // CurrentScreen(). placed: since the last key the program placed text itself (cleared the
  // screen, moved the cursor, wrote a cell), so the screen, not the flowing text, is what was
  // read; cleared: the screen was cleared since the last key.
  void (*ScreenAtKey)(bool placed, bool cleared) = nullptr;
  // Each key byte that the program takes (an extended key is two: 0 and its scan code).
  void (*KeyTaken)(uint8_t code) = nullptr;
  // The answer of a test whether a key is waiting, when no key was queued already.
  void (*KeyWaiting)(bool waiting) = nullptr;
  // A wait for a key is about to begin: the screen has been presented and logged.
  void (*BeforeWait)() = nullptr;
  // Standard input ended: the program is about to halt.
  void (*EndOfInput)() = nullptr;
  // Async-signal-safe: the program is ending by this signal. An observer that sets it has the
  // ending signals caught even when there is no terminal to give back.
  void (*Signal)(int sig) = nullptr;
};
void Observe(const Observer& observer);

// Keys from elsewhere than standard input (a replay): next gives the next key (0 and a scan code
// for an extended key) each time a key that is not queued is needed, false at the end, which is
// the end of input; waiting answers a test for a waiting key.
void TakeKeysFrom(bool (*next)(uint8_t& code, uint8_t& scan), bool (*waiting)());

// The text screen as the console holds it (cells, cursor, window), for an observer to read while
// it is told; in graphics mode, the text screen as it was when graphics began.
const ScreenModel::Screen& CurrentScreen();

}  // namespace Console
