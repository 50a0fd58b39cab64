// The keyboard reads of work 7: numbers are whitespace-separated tokens of the typed lines.
// A Read keeps the rest of the line for the next read (typing "1 7" at the menu answers the
// variant prompt too); a ReadLn drops it after the number. Blanks and line ends before a
// token are skipped, asking for a new typed line when the present one is used up.
#pragma once

#include <cstdint>

#include "runtime/number_read.h"
#include "runtime/real.h"

namespace TypedInput {

enum class Rest { Keep, Discard };

// 0, or 106 with value 0 for a malformed token (the token is used up, the rest stays unless
// it is to be discarded).
int ReadInteger(int16_t& value, Rest rest);
// Reals keep to the range of the DOS edition's real (the run time's reader): a magnitude of
// 2^127 or more is malformed, one below 2^-128 is read as 0. So every figure that the work
// computes from a typed sig stays finite.
int ReadReal(Real& value, Rest rest);

// Where typed lines come from: the console's echoed line read unless set (tests).
void SetLineSource(NumberRead::LineSource source);
// Forgets what is left of the present line.
void DiscardLine();

}  // namespace TypedInput
