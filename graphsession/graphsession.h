// Graphics mode on the console: before every wait for a key the kit's screen is saved
// (PROBLAB_PICTURES), handed to the observer (graphsession/observer.h) and shown by the presenter
// chosen once (PROBLAB_GRAPHICS); and the kit's error stop on the text screen. The drawing itself
// is graphkit/graphkit.h.
#pragma once

#include "graphkit/graphkit.h"

namespace GraphKit {

// InitGraphic clears the screen; window 1 = columns 0..79, rows 0..199 and world 1 =
// (0, 0)-(639, 199), both selected; line style 0; headers off; text cursor (1, 1).
// LeaveGraphic gives back the text screen and cursor as they were before InitGraphic.
void InitGraphic();
void LeaveGraphic();

}  // namespace GraphKit
