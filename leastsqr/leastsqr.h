// LeastSqr: least-squares approximation of a table (x, y) by one of six families of functions.
// Every family is reduced to a linear problem: the data are transformed, a table of basis
// functions is built, the normal equations are solved by elimination with partial pivoting,
// the fitted values are mapped back to y and the solution back to the family's coefficients.
// The unit reports a result code instead of failing.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace LeastSqr {

using Float = Real;

inline constexpr int TNColumnSize = 50;  // measurements
inline constexpr int TNRowSize = 6;      // terms
inline constexpr Float TNNearlyZero = 1E-07;

using TNColumnVector = Array<Float, 1, TNColumnSize>;
using TNRowVector = Array<Float, 1, TNRowSize>;
using TNmatrix = Array<TNRowVector, 1, TNColumnSize>;  // row = measurement, column = term
using TNSquareMatrix = Array<TNRowVector, 1, TNRowSize>;
using TNString40 = std::string_view;  // the unit's titles are constants

enum FitType : uint8_t { Expo = 0, Fourier = 1, Log = 2, Poly = 3, Power = 4, User = 5 };

// Result codes of LeastSquares.
inline constexpr uint8_t FitOk = 0;
inline constexpr uint8_t TooFewPoints = 1;  // fewer than 2 measurements
inline constexpr uint8_t NoTerms = 2;       // number of terms not positive
inline constexpr uint8_t TooManyTerms = 3;  // more terms than points, or data the logarithm refuses
inline constexpr uint8_t SingularSystem = 4;  // no solution, or one whose figures overflow

// The family's title, leading blanks included (CP866).
TNString40 ModuleName(FitType Fit);

// Fits NumTerms terms of family Fit to points 1..NumPoints. Solution[1..6] is always reset to 0
// first; on Error != 0 YFit, Residuals, StandardDeviation and Variance are left untouched.
// Residuals[i] = YFit[i] - YData[i]; Variance is the plain sum of squared residuals.
void LeastSquares(int16_t NumPoints, const TNColumnVector& XData, const TNColumnVector& YData,
                  int16_t NumTerms, TNRowVector& Solution, TNColumnVector& YFit,
                  TNColumnVector& Residuals, Float& StandardDeviation, Float& Variance,
                  uint8_t& Error, FitType Fit);

// The family-independent steps, open for tests and for the callers that need them alone.

// Builds the normal matrix and right-hand side of the first NumTerms basis columns.
void ComputeNormalEquations(int16_t NumPoints, int16_t NumTerms, const TNmatrix& Basis,
                            const TNColumnVector& ZData, TNSquareMatrix& Coefficients,
                            TNRowVector& Constants);
// Gaussian elimination with partial pivoting on copies of the system: Error 0, 1 (Dimen < 1)
// or 2 (singular).
void Partial_Pivoting(int16_t Dimen, TNSquareMatrix Coefficients, TNRowVector Constants,
                      TNRowVector& Solution, uint8_t& Error);
// Normal equations and elimination; a singular system gives Error 4.
void CreateAndSolveEquations(int16_t NumPoints, int16_t NumTerms, const TNmatrix& Basis,
                             const TNColumnVector& ZData, TNRowVector& Solution, uint8_t& Error);

}  // namespace LeastSqr
