#include "graphsession/observer.h"

namespace GraphKit {

namespace {
// Set before main, so it must not wait for this file's dynamic initialisation.
constinit PictureObserver Watch = nullptr;
}  // namespace

void ObservePictures(PictureObserver observer) {
  Watch = observer;
}

PictureObserver PicturesObserved() {
  return Watch;
}

}  // namespace GraphKit
