// The console's shared state, for the files that make up the API.
#pragma once

#include "console/console.h"
#include "console/screen_model.h"

namespace Console::State {

extern ScreenModel::Screen Model;
extern bool TerminalOut;  // standard output is a terminal: draw there
extern bool Graphics;
extern GraphicsHooks Hooks;
bool CursorVisible();

}  // namespace Console::State
