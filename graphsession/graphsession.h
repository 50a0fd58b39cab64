// Graphics mode on the console: the kit's screen shown by the presenter chosen once
// (PROBLAB_GRAPHICS), saved (PROBLAB_PICTURES) before every wait for a
// key, and the kit's error stop on the text screen. The drawing itself is graphkit/graphkit.h.
#pragma once

#include "graphkit/graphkit.h"

namespace GraphKit {

// InitGraphic clears the screen; window 1 = columns 0..79, rows 0..199 and world 1 =
// (0, 0)-(639, 199), both selected; line style 0; headers off; text cursor (1, 1).
// LeaveGraphic gives back the text screen and cursor as they were before InitGraphic.
void InitGraphic();
void LeaveGraphic();

}  // namespace GraphKit
