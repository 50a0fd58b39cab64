// The state of work 7 that lives for the whole run (the main module's globals on DOS).
#pragma once

#include <cstdint>

#include "lab7/poly_regression.h"

namespace WorkState {

extern int16_t Variant;
extern Real Sig;
extern int16_t P;   // true order of the simulated polynomial
extern int16_t P1;  // order the student chose
extern PolyRegression::Vector A, A1;
extern PolyRegression::Measurements Y, YF, T;
extern PolyRegression::Matrix M;
extern PolyRegression::Vector R;

}  // namespace WorkState
