// What work 7 remembers from one stage to the next. main owns the one instance for the whole
// run and hands it to every stage; a fresh State is the work as it starts.
#pragma once

#include <cstdint>

#include "lab7/poly_regression.h"

namespace Work {

struct State {
  int16_t Variant = 0;
  Real Sig = 0;
  int16_t P = 10;  // true order of the simulated polynomial
  int16_t P1 = 0;  // order the student chose
  PolyRegression::Vector A, A1;
  PolyRegression::Measurements Y, YF, T;
  PolyRegression::Matrix M;
  PolyRegression::Vector R;
};

}  // namespace Work
