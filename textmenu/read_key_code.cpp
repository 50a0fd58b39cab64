/*
 * Turns the console's key input into single nonzero bytes, folding each zero-prefixed pair into
 * 128 plus its second code.
 */
#include "textmenu/read_key_code.h"

#include "console/console.h"

namespace KeyCodes {

uint8_t ReadKeyCode() {
  for (;;) {
    const auto key = static_cast<uint8_t>(Console::ReadKey());
    if (key != 0) return key;
    const auto scan = static_cast<uint8_t>(Console::ReadKey());
    if (scan >= 1 && scan <= 127) return static_cast<uint8_t>(128 + scan);
  }
}

}  // namespace KeyCodes
