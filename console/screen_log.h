// PROBLAB_SCREEN_LOG=FILE: before every wait for a key the whole virtual screen is appended to
// FILE and flushed. A text entry is "@screen N X Y" (N counts the run's entries from 1, X and Y
// the cursor's screen position, 1-based), 25 rows "|...|" of 80 characters in UTF-8, and 25
// rows "#..." of 80 attributes as two lowercase hex digits each. In graphics mode an entry is
// the single line "@graphics N".
#pragma once

#include <string>

#include "console/screen_model.h"

namespace Console::ScreenLog {

// Opens the file named by the environment (appending); false when the variable is not set.
bool Open();
bool IsOpen();
void LogScreen(const ScreenModel::Screen& s);
void LogGraphics();
// The text of one entry (N given), for the writer and the tests.
std::string ScreenEntry(const ScreenModel::Screen& s, int n);

}  // namespace Console::ScreenLog
