#include "leastsqr/leastsqr.h"

#include <cmath>

#include "leastsqr/families.h"
#include "runtime/cp866.h"

namespace LeastSqr {

TNString40 ModuleName(FitType Fit) {
  switch (Fit) {
    case Expo:
      return "  Экспоненциальная аппроксимация по МНК"_cp866;
    case Fourier:
      return "      Аппроксимация функцией Фурье"_cp866;
    case Log:
      return "   Логарифмическая аппроксимация по МНК"_cp866;
    case Poly:
      return "    Чебышевская аппроксимация по МНК"_cp866;
    case Power:
      return "    Степенная аппроксимация по МНК"_cp866;
    case User:
      return "   Полиномиальная аппроксимация по МНК"_cp866;
  }
  return {};
}

namespace {

struct FitOutputs {
  TNColumnVector YFit, Residuals;
  Float StandardDeviation = 0, Variance = 0;
};

// Fitted values from the untransformed solution, mapped back to y; deviations fitted minus
// measured; Variance is the sum of their squares itself.
void ComputeYFitAndResiduals(FitType Fit, int16_t NumPoints, int16_t NumTerms, const FitWork& Work,
                             const TNColumnVector& YData, const TNRowVector& Solution,
                             FitOutputs& Out) {
  Float Sum = 0;
  for (int i = 1; i <= NumPoints; ++i) {
    Float Value = 0;
    for (int j = 1; j <= NumTerms; ++j) Value += Solution[j] * Work.Basis[i][j];
    Out.YFit[i] = InverseTransform(Fit, Value, Work);
    Out.Residuals[i] = Out.YFit[i] - YData[i];
    Sum += Out.Residuals[i] * Out.Residuals[i];
  }
  Out.Variance = Sum;
  Out.StandardDeviation = NumPoints == NumTerms ? 0 : std::sqrt(Sum / (NumPoints - NumTerms));
}

// Data far beyond the range of the DOS reals overflow the sums: such a fit has no figures to
// show, and it is reported as a system without solution rather than as infinities.
bool AllFinite(int16_t NumPoints, int16_t NumTerms, const TNRowVector& Solution,
               const FitOutputs& Out) {
  for (int j = 1; j <= NumTerms; ++j)
    if (!std::isfinite(Solution[j])) return false;
  for (int i = 1; i <= NumPoints; ++i)
    if (!std::isfinite(Out.YFit[i]) || !std::isfinite(Out.Residuals[i])) return false;
  return std::isfinite(Out.StandardDeviation) && std::isfinite(Out.Variance);
}

}  // namespace

void LeastSquares(int16_t NumPoints, const TNColumnVector& XData, const TNColumnVector& YData,
                  int16_t NumTerms, TNRowVector& Solution, TNColumnVector& YFit,
                  TNColumnVector& Residuals, Float& StandardDeviation, Float& Variance,
                  uint8_t& Error, FitType Fit) {
  FitWork Work;
  // InitializeAndFormBasisVectors: the checks run in this order, a later one overwriting.
  Error = FitOk;
  if (NumPoints < 2) Error = TooFewPoints;
  if (NumTerms <= 0) Error = NoTerms;
  if (NumPoints < NumTerms) Error = TooManyTerms;
  Solution.Fill(0);
  if (Error == FitOk) Transform(Fit, NumPoints, XData, YData, Work, Error);
  if (Error == FitOk) CreateBasisFunctions(Fit, NumPoints, NumTerms, Work);

  if (Error == FitOk)
    CreateAndSolveEquations(NumPoints, NumTerms, Work.Basis, Work.ZData, Solution, Error);

  // TransformSolutionAndFindResiduals. The outputs are kept aside until the solution has been
  // transformed, so that a fit that fails there leaves them as they were.
  if (Error == FitOk) {
    FitOutputs Out;
    ComputeYFitAndResiduals(Fit, NumPoints, NumTerms, Work, YData, Solution, Out);
    TransformSolution(Fit, NumTerms, Work, Solution, Error);
    if (Error == FitOk && !AllFinite(NumPoints, NumTerms, Solution, Out)) Error = SingularSystem;
    if (Error == FitOk) {
      YFit = Out.YFit;
      Residuals = Out.Residuals;
      StandardDeviation = Out.StandardDeviation;
      Variance = Out.Variance;
    } else {
      Solution.Fill(0);
    }
  }
}

}  // namespace LeastSqr
