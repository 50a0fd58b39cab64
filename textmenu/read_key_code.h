// The key reader that work 5 and work 6 share: the keyboard's two-code extended keys (0, then
// the scan code) become one code, 128 + the scan code, so that a key is one byte.
#pragma once

#include <cstdint>

namespace KeyCodes {

inline constexpr uint8_t Enter = 13, Esc = 27, Backspace = 8;
inline constexpr uint8_t Home = 199, Up = 200, Left = 203, Right = 205, End = 207, Down = 208,
                         Del = 211;
inline constexpr uint8_t CtrlA = 1, CtrlD = 4, CtrlF = 6, CtrlG = 7, CtrlS = 19, CtrlY = 25;

// An ordinary key gives its character code, an extended key 128 + its scan code; a pair whose
// scan code is 0 or above 127 is dropped and the next key read.
uint8_t ReadKeyCode();

}  // namespace KeyCodes
