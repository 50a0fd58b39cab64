// The text edition of the practicum: no stage files, no pictures, no bell.
#pragma once

#include "practicum/edition.h"

namespace FitText {

const Practicum::Edition& TextEdition();

}  // namespace FitText
