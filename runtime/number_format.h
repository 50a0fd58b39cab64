// The number forms of the run time's Write: every figure any program prints goes through these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// An integer as its digits alone, "-" before negatives.
std::string FormatInt(long long value);
// An integer right-aligned in width characters (wider when it does not fit).
std::string FormatInt(long long value, int width);
// Fixed point with decimals digits after the point, right-aligned in width, wider when needed;
// rounded half away from zero from the exact value; a negative value keeps its "-" when it
// rounds to zero (-0.001 with 2 decimals is "-0.00", as on DOS). Negative decimals give the
// scientific form.
std::string FormatFixed(double value, int width, int decimals);
// Scientific form in width characters, rounded (half away from zero) to width - 6 significant
// digits: " 1.0000000000E+00" for width 17 (the form written without any width); widths below
// 8 give the 8-character form " 1.0E+00"; wider than 17 keeps the 11 digits of the DOS real and
// pads in front. A three-digit exponent (beyond the DOS real) costs one mantissa digit, so the
// width holds while more than two digits are left. NaN and infinities print as "NaN", "Inf".
std::string FormatSci(double value, int width = 17);
// Text right-aligned in width characters, as Write(s:width); never cut.
std::string FormatStr(std::string_view text, int width);
