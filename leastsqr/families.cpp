#include "leastsqr/families.h"

#include <cmath>

namespace LeastSqr {

namespace {

// Chebyshev polynomials of w = M*x + C, w running over [-1, 1].
void PolyTransform(int16_t NumPoints, const TNColumnVector& XData, const TNColumnVector& YData,
                   FitWork& Work) {
  Float XMin = XData[1], XMax = XData[1];
  for (int i = 2; i <= NumPoints; ++i) {
    if (XData[i] < XMin) XMin = XData[i];
    if (XData[i] > XMax) XMax = XData[i];
  }
  if (XMax == XMin) {
    // All x equal: no mapping onto [-1, 1] exists (it would divide by zero). With w = 0 every
    // column but the constant vanishes, so a fit of more than the mean is singular (code 4),
    // just as the power polynomial is on the same data.
    Work.Multiplier = 0;
    Work.Constant = 0;
  } else {
    Work.Multiplier = 2 / (XMax - XMin);
    Work.Constant = -Work.Multiplier * (XMax + XMin) / 2;
  }
  for (int i = 1; i <= NumPoints; ++i) {
    Work.WData[i] = Work.Multiplier * XData[i] + Work.Constant;
    Work.ZData[i] = YData[i];
  }
}

void PolyCreateBasisFunctions(int16_t NumPoints, int16_t NumTerms, FitWork& Work) {
  for (int i = 1; i <= NumPoints; ++i) {
    TNRowVector& B = Work.Basis[i];
    B[1] = 1;
    if (NumTerms > 1) B[2] = Work.WData[i];
    for (int j = 3; j <= NumTerms; ++j) B[j] = 2 * Work.WData[i] * B[j - 1] - B[j - 2];
  }
}

// Chebyshev coefficients -> coefficients of the powers of x: V(t) is the coefficient of
// x^(p-1) in T(t-1)(M*x + C), built from the previous power's vector U.
void PolyTransformSolution(int16_t NumTerms, const FitWork& Work, TNRowVector& Solution) {
  const Float M = Work.Multiplier, C = Work.Constant;
  TNRowVector U{}, V{}, Power{};
  for (int p = 1; p <= NumTerms; ++p) {
    Float Sum = 0;
    if (p > 1) V[p - 1] = 0;
    for (int t = p; t <= NumTerms; ++t) {
      if (t == 1)
        V[1] = 1;
      else if (t == 2)
        V[2] = p == 1 ? C : M;
      else
        V[t] = 2 * C * V[t - 1] + 2 * M * U[t - 1] - V[t - 2];
      Sum += Solution[t] * V[t];
    }
    Power[p] = Sum;
    U = V;
  }
  for (int p = 1; p <= NumTerms; ++p) Solution[p] = Power[p];
}

// 1, cos x, sin x, cos 2x, sin 2x, cos 3x by the angle-sum recurrences.
void FourierCreateBasisFunctions(int16_t NumPoints, int16_t NumTerms, FitWork& Work) {
  for (int i = 1; i <= NumPoints; ++i) {
    TNRowVector& B = Work.Basis[i];
    const Float X = Work.WData[i];
    B[1] = 1;
    if (NumTerms > 1) B[2] = std::cos(X);
    if (NumTerms > 2) B[3] = std::sin(X);
    for (int j = 4; j <= NumTerms; ++j) {
      if (j % 2 == 0)
        B[j] = B[j - 2] * B[2] - B[j - 1] * B[3];
      else
        B[j] = B[j - 2] * B[2] + B[j - 3] * B[3];
    }
  }
}

void IdentityTransform(int16_t NumPoints, const TNColumnVector& XData, const TNColumnVector& YData,
                       FitWork& Work) {
  for (int i = 1; i <= NumPoints; ++i) {
    Work.WData[i] = XData[i];
    Work.ZData[i] = YData[i];
  }
}

// The sign of the first value decides the sign of all: mixed signs are refused.
Float SignOfFirst(Float First) {
  return First < 0 ? -1 : 1;
}

// Logs[i] = ln(Sign * Values[i]); false (a fit that cannot be made) when a value is zero or
// of the other sign.
bool LogsOfSigned(int16_t NumPoints, const TNColumnVector& Values, Float Sign,
                  TNColumnVector& Logs) {
  for (int i = 1; i <= NumPoints; ++i) {
    if (Sign * Values[i] <= 0) return false;
    Logs[i] = std::log(Sign * Values[i]);
  }
  return true;
}

void PowerTransform(int16_t NumPoints, const TNColumnVector& XData, const TNColumnVector& YData,
                    FitWork& Work, uint8_t& Error) {
  Work.Multiplier = SignOfFirst(YData[1]);
  if (!LogsOfSigned(NumPoints, XData, 1, Work.WData) ||
      !LogsOfSigned(NumPoints, YData, Work.Multiplier, Work.ZData))
    Error = TooManyTerms;
}

void ExpoTransform(int16_t NumPoints, const TNColumnVector& XData, const TNColumnVector& YData,
                   FitWork& Work, uint8_t& Error) {
  Work.Multiplier = SignOfFirst(YData[1]);
  for (int i = 1; i <= NumPoints; ++i) Work.WData[i] = XData[i];
  if (!LogsOfSigned(NumPoints, YData, Work.Multiplier, Work.ZData)) Error = TooManyTerms;
}

void LogTransform(int16_t NumPoints, const TNColumnVector& XData, const TNColumnVector& YData,
                  FitWork& Work, uint8_t& Error) {
  Work.Multiplier = SignOfFirst(XData[1]);
  for (int i = 1; i <= NumPoints; ++i) Work.ZData[i] = YData[i];
  if (!LogsOfSigned(NumPoints, XData, Work.Multiplier, Work.WData)) Error = TooManyTerms;
}

// 1, w for the power and exponential families; w, 1 (logarithm first) for the logarithmic one.
void TwoTermBasis(int16_t NumPoints, FitWork& Work, bool LogarithmFirst) {
  for (int i = 1; i <= NumPoints; ++i) {
    Work.Basis[i][LogarithmFirst ? 2 : 1] = 1;
    Work.Basis[i][LogarithmFirst ? 1 : 2] = Work.WData[i];
  }
}

void PowersOfX(int16_t NumPoints, int16_t NumTerms, FitWork& Work) {
  for (int i = 1; i <= NumPoints; ++i) {
    Work.Basis[i][1] = 1;
    for (int j = 2; j <= NumTerms; ++j) Work.Basis[i][j] = Work.Basis[i][j - 1] * Work.WData[i];
  }
}

}  // namespace

void Transform(FitType Fit, int16_t NumPoints, const TNColumnVector& XData,
               const TNColumnVector& YData, FitWork& Work, uint8_t& Error) {
  switch (Fit) {
    case Poly:
      PolyTransform(NumPoints, XData, YData, Work);
      break;
    case Fourier:
    case User:
      IdentityTransform(NumPoints, XData, YData, Work);
      break;
    case Power:
      PowerTransform(NumPoints, XData, YData, Work, Error);
      break;
    case Expo:
      ExpoTransform(NumPoints, XData, YData, Work, Error);
      break;
    case Log:
      LogTransform(NumPoints, XData, YData, Work, Error);
      break;
  }
}

void CreateBasisFunctions(FitType Fit, int16_t NumPoints, int16_t& NumTerms, FitWork& Work) {
  switch (Fit) {
    case Poly:
      PolyCreateBasisFunctions(NumPoints, NumTerms, Work);
      break;
    case Fourier:
      FourierCreateBasisFunctions(NumPoints, NumTerms, Work);
      break;
    case User:
      PowersOfX(NumPoints, NumTerms, Work);
      break;
    case Power:
    case Expo:
    case Log:
      NumTerms = 2;
      TwoTermBasis(NumPoints, Work, Fit == Log);
      break;
  }
}

Float InverseTransform(FitType Fit, Float Value, const FitWork& Work) {
  if (Fit == Power || Fit == Expo) return Work.Multiplier * std::exp(Value);
  return Value;
}

void TransformSolution(FitType Fit, int16_t NumTerms, const FitWork& Work, TNRowVector& Solution,
                       uint8_t& Error) {
  switch (Fit) {
    case Poly:
      PolyTransformSolution(NumTerms, Work, Solution);
      break;
    case Fourier:
    case User:
      break;
    case Power:
    case Expo:
      Solution[1] = Work.Multiplier * std::exp(Solution[1]);
      break;
    case Log: {
      // b = M*exp(c2/c1): with c1 = 0 the model A*ln(b*x) has no b (the DOS unit divided by
      // zero); that and a b beyond the reals are reported as a system without solution.
      const Float B =
          Solution[1] == 0 ? NAN : Work.Multiplier * std::exp(Solution[2] / Solution[1]);
      if (!std::isfinite(B))
        Error = SingularSystem;
      else
        Solution[2] = B;
      break;
    }
  }
}

}  // namespace LeastSqr
