// The family-independent solving: normal equations and Gaussian elimination with partial
// pivoting, in the order of steps of the DOS unit (the order decides which tiny pivots pass).
#include <cmath>

#include "leastsqr/leastsqr.h"

namespace LeastSqr {

// Writes just the leading NumTerms by NumTerms block and the first NumTerms constants. With basis
// 1, x and points (1,3), (2,5), (3,7) the rows are 3 6 | 15 and 6 14 | 34.
void ComputeNormalEquations(int16_t NumPoints, int16_t NumTerms, const TNmatrix& Basis,
                            const TNColumnVector& ZData, TNSquareMatrix& Coefficients,
                            TNRowVector& Constants) {
  for (int Row = 1; Row <= NumTerms; ++Row) {
    Float Sum = 0;
    for (int i = 1; i <= NumPoints; ++i) Sum += Basis[i][Row] * ZData[i];
    Constants[Row] = Sum;
    // The matrix is symmetric, so each sum is formed once, from the diagonal rightwards, and
    // mirrored.
    for (int Column = Row; Column <= NumTerms; ++Column) {
      Float S = 0;
      for (int i = 1; i <= NumPoints; ++i) S += Basis[i][Row] * Basis[i][Column];
      Coefficients[Row][Column] = S;
      Coefficients[Column][Row] = S;
    }
  }
}

namespace {

// Local to the elimination: in the codes of LeastSquares 2 means NoTerms, so
// CreateAndSolveEquations translates it.
constexpr uint8_t Singular = 2;

void EROswitch(TNRowVector& Row1, TNRowVector& Row2) {
  const TNRowVector Dummy = Row1;
  Row1 = Row2;
  Row2 = Dummy;
}

void EROmultAdd(Float Multiplier, int16_t Dimen, const TNRowVector& ReferenceRow,
                TNRowVector& ChangingRow) {
  for (int Term = 1; Term <= Dimen; ++Term) ChangingRow[Term] += Multiplier * ReferenceRow[Term];
}

// Solves a system of one unknown completely; for larger ones it just clears Error, which
// UpperTriangular needs to enter its loop.
void Initial(int16_t Dimen, const TNSquareMatrix& Coefficients, const TNRowVector& Constants,
             TNRowVector& Solution, uint8_t& Error) {
  Error = 0;
  if (Dimen < 1) Error = 1;
  if (Dimen == 1) {
    if (std::fabs(Coefficients[1][1]) < TNNearlyZero)
      Error = Singular;
    else
      Solution[1] = Constants[1] / Coefficients[1][1];
  }
}

// A row brought up by an exchange is not tested against the threshold: only a pivot that stays
// in place is, and the last diagonal entry at the end of UpperTriangular.
void Pivot(int16_t Dimen, int ReferenceRow, TNSquareMatrix& Coefficients, TNRowVector& Constants,
           uint8_t& Error) {
  int PivotRow = ReferenceRow;
  // The strict comparison keeps the upper row on a tie: 5e-8 over -5e-8 is not exchanged and is
  // then refused as singular.
  for (int Row = ReferenceRow + 1; Row <= Dimen; ++Row)
    if (std::fabs(Coefficients[Row][ReferenceRow]) >
        std::fabs(Coefficients[PivotRow][ReferenceRow]))
      PivotRow = Row;
  if (PivotRow != ReferenceRow) {
    EROswitch(Coefficients[PivotRow], Coefficients[ReferenceRow]);
    // The right-hand side must move with its row, or the equations change.
    const Float Dummy = Constants[PivotRow];
    Constants[PivotRow] = Constants[ReferenceRow];
    Constants[ReferenceRow] = Dummy;
  } else if (std::fabs(Coefficients[ReferenceRow][ReferenceRow]) < TNNearlyZero) {
    Error = Singular;
  }
}

void UpperTriangular(int16_t Dimen, TNSquareMatrix& Coefficients, TNRowVector& Constants,
                     uint8_t& Error) {
  int ReferenceRow = 0;
  while (Error == 0 && ReferenceRow < Dimen - 1) {
    ++ReferenceRow;
    Pivot(Dimen, ReferenceRow, Coefficients, Constants, Error);
    if (Error != 0) break;
    for (int Row = ReferenceRow + 1; Row <= Dimen; ++Row) {
      // A smaller entry stays in place without being zeroed; BackwardsSub reads nothing below the
      // diagonal, so it counts as zero.
      if (std::fabs(Coefficients[Row][ReferenceRow]) > TNNearlyZero) {
        const Float Multiplier =
            -Coefficients[Row][ReferenceRow] / Coefficients[ReferenceRow][ReferenceRow];
        EROmultAdd(Multiplier, Dimen, Coefficients[ReferenceRow], Coefficients[Row]);
        Constants[Row] += Multiplier * Constants[ReferenceRow];
      }
    }
  }
  // The last diagonal entry never passes through Pivot, so it is tested here, before BackwardsSub
  // divides by it.
  if (std::fabs(Coefficients[Dimen][Dimen]) < TNNearlyZero) Error = Singular;
}

void BackwardsSub(int16_t Dimen, const TNSquareMatrix& Coefficients, const TNRowVector& Constants,
                  TNRowVector& Solution) {
  // Runs upwards because each row needs the unknowns after its own. The system above, exchanged
  // and eliminated, is 6 14 | 34 and 0 -1 | -2: Solution[2] = 2, then Solution[1] = (34 - 28) / 6
  // = 1.
  for (int Term = Dimen; Term >= 1; --Term) {
    Float Sum = 0;
    for (int Row = Term + 1; Row <= Dimen; ++Row) Sum += Coefficients[Term][Row] * Solution[Row];
    Solution[Term] = (Constants[Term] - Sum) / Coefficients[Term][Term];
  }
}

}  // namespace

// Solution is written only when Error ends as 0; otherwise the caller's values remain, which
// LeastSquares has set to 0 beforehand.
void Partial_Pivoting(int16_t Dimen, TNSquareMatrix Coefficients, TNRowVector Constants,
                      TNRowVector& Solution, uint8_t& Error) {
  Initial(Dimen, Coefficients, Constants, Solution, Error);
  if (Dimen >= 2) {
    UpperTriangular(Dimen, Coefficients, Constants, Error);
    if (Error == 0) BackwardsSub(Dimen, Coefficients, Constants, Solution);
  }
}

void CreateAndSolveEquations(int16_t NumPoints, int16_t NumTerms, const TNmatrix& Basis,
                             const TNColumnVector& ZData, TNRowVector& Solution, uint8_t& Error) {
  TNSquareMatrix Coefficients;
  TNRowVector Constants;
  ComputeNormalEquations(NumPoints, NumTerms, Basis, ZData, Coefficients, Constants);
  Partial_Pivoting(NumTerms, Coefficients, Constants, Solution, Error);
  // Code 1 passes through unchanged; LeastSquares refuses NumTerms below 1 before calling.
  if (Error == Singular) Error = SingularSystem;
}

}  // namespace LeastSqr
