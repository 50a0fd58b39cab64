// The six families of LeastSqr, each four steps on the working data of one LeastSquares call.
#pragma once

#include "leastsqr/leastsqr.h"

namespace LeastSqr {

// Working data of one call: transformed abscissas and ordinates, the basis table and the
// parameters of the transform (a family that needs fewer does not set the others).
struct FitWork {
  TNColumnVector WData, ZData;
  TNmatrix Basis;
  Float Multiplier = 0, Constant = 0;
};

// Data -> WData, ZData, Multiplier, Constant; Error 3 for data the family's logarithm refuses.
void Transform(FitType Fit, int16_t NumPoints, const TNColumnVector& XData,
               const TNColumnVector& YData, FitWork& Work, uint8_t& Error);
// WData -> Basis; the two-parameter families set NumTerms to 2.
void CreateBasisFunctions(FitType Fit, int16_t NumPoints, int16_t& NumTerms, FitWork& Work);
// One fitted value in transformed units -> y.
Float InverseTransform(FitType Fit, Float Value, const FitWork& Work);
// Solution of the linear problem -> the family's coefficients. Error 4 when they do not exist.
void TransformSolution(FitType Fit, int16_t NumTerms, const FitWork& Work, TNRowVector& Solution,
                       uint8_t& Error);

}  // namespace LeastSqr
