// The regression unit of work 7: the simulated measurements of a polynomial, the normal
// equations of its least-squares fit, their solution and the statistic that checks the order.
// Coefficient vectors run from the highest power down: C[0] t^Q + C[1] t^(Q-1) + ... + C[Q].
// The printing operations write to the text screen at the cursor, as the stages need them.
#pragma once

#include <cstdint>

#include "labkit/labkit.h"
#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace PolyRegression {

inline constexpr int NumPoints = 50;
inline constexpr int MaxOrder = 10;

using Vector = Array<Real, 0, MaxOrder>;
using Matrix = Array<Vector, 0, MaxOrder>;
using Measurements = Array<Real, 1, NumPoints>;

using LabKit::NormalRandom;

// The measurement points t_i = -2.0 + 0.08 (i - 1), formed as on DOS by adding 0.08 to -2.08
// once per point, so every routine sees the very same abscissae.
Measurements MeasurementPoints();
// An order clamped in place to 0..MaxOrder.
void ClampOrder(int16_t& order);

// Horner's scheme; Q = 0 gives C[0].
Real PolyValue(const Vector& c, int q, Real t);
// Clamps Q, writes a line end, seeds the generator from the clock and fills Out.
void SimulateMeasurements(const Vector& c, int16_t& q, Real s, Measurements& out);
// The draws alone, from the generator's present state: Out[i] = PolyValue(C, Q, t_i) plus a
// normal error with deviation s (drawn even when s is 0).
void DrawMeasurements(const Vector& c, int q, Real s, Measurements& out);

// Clamps P1, forms the system and prints it (the right-hand side without its line end).
void BuildNormalEquations(const Measurements& y, int16_t& p1, Matrix& m, Vector& r);
// M[i, j] = sum of t^(2 P1 - i - j), R[i] = sum of Y t^(P1 - i), for i, j = 0..P1; the rest 0.
void FormNormalEquations(const Measurements& y, int p1, Matrix& m, Vector& r);

// Clamps P1, solves a copy of the system and prints the estimates, so that solving again gives
// the same estimates. False (A1 all 0, a notice printed instead of
// the estimates) when a pivot is 0: the system was never built.
bool SolveNormalEquations(const Matrix& m, const Vector& r, int16_t& p1, Vector& a1);
// Gauss elimination without pivoting, leaving the unit upper triangle in M, then back
// substitution; false at a zero pivot, with A1 then all 0.
bool EliminateAndSolve(Matrix& m, const Vector& r, int p1, Vector& a1);

// Evaluates the fit through SimulateMeasurements, prints F and returns it. With sig = 0 the
// statistic has no value: a notice is printed instead and 0 returned.
Real OrderStatistic(const Measurements& y, const Vector& a1, int16_t& p1, Real sig);
// F = ((S - 1) / sqrt(2 / (49 - P1)))^2, S the residual sum of squares over sig^2 per degree
// of freedom.
Real StatisticF(const Measurements& y, const Measurements& fitted, int p1, Real sig);

}  // namespace PolyRegression
