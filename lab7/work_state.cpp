/*
 * Defines one set of work variables, with P starting at 10.
 */
#include "lab7/work_state.h"

namespace WorkState {

int16_t Variant = 0;
Real Sig = 0;
int16_t P = 10;
int16_t P1 = 0;
PolyRegression::Vector A, A1;
PolyRegression::Measurements Y, YF, T;
PolyRegression::Matrix M;
PolyRegression::Vector R;

}  // namespace WorkState
