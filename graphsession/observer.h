// Watching the pictures from above: a layer that must see every picture of the session (the
// record, its replay) attaches here, and the graphics session never names it.
#pragma once

#include "graphkit/picture.h"

namespace GraphKit {

// Told of the kit's screen before every wait for a key in graphics mode, after the picture is
// saved (PROBLAB_PICTURES) and before it is shown: its pixels and what they were drawn from, so
// that the observer can draw it again at a size of its own (graphkit/render.h). Attach before
// graphics begins; nullptr detaches.
using PictureObserver = void (*)(const Picture& picture);
void ObservePictures(PictureObserver observer);
// The session's side: the observer attached, or nullptr. (A file of its own, so that a program
// without graphics that links the record does not take in the presenters with it.)
PictureObserver PicturesObserved();

}  // namespace GraphKit
