// The number forms of the run time's Write: every figure any program prints goes through these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// An integer as its digits alone, "-" before negatives.
std::string FormatInt(long long value);
// An integer right-aligned in width characters (wider when it does not fit).
std::string FormatInt(long long value, int width);
// Fixed point with decimals digits after the point, right-aligned in width, wider when needed.
std::string FormatFixed(double value, int width, int decimals);
// Scientific form in exactly width characters: " 1.0000000000E+00" for width 17 (the form
// written without any width); widths below 8 give the 8-character form " 1.0E+00".
std::string FormatSci(double value, int width = 17);
// Text right-aligned in width characters, as Write(s:width); never cut.
std::string FormatStr(std::string_view text, int width);
