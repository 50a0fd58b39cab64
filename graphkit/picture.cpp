/*
 * Holds the kit's single picture, built on the first call to Screen.
 */
#include "graphkit/picture.h"

namespace GraphKit {

Picture& Screen() {
  static Picture screen;
  return screen;
}

}  // namespace GraphKit
