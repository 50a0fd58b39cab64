/*
 * Turns the measurements into a least-squares system of P1 + 1 equations, prints it and, in a
 * separate call, solves it by elimination. The two printing routines clamp the order first and
 * leave the arithmetic to routines that write nothing to the screen. The matrix and the right side
 * belong to the caller and carry the system from the first call to the second, so the order must
 * stay the same in between.
 */
#include "console/console.h"
#include "lab7/poly_regression.h"
#include "lab7/texts.h"
#include "runtime/number_format.h"

namespace PolyRegression {

namespace {

void WriteEntry(Real value) {
  Console::Write(FormatSci(value, 12));
  Console::Write(" ");
}

}  // namespace

void FormNormalEquations(const Measurements& y, int p1, Matrix& m, Vector& r) {
  const int n = 2 * p1;
  // All 11 rows are cleared, not only the p1 + 1 in use, so a larger system built earlier leaves
  // nothing behind.
  for (int i = 0; i <= MaxOrder; ++i) m[i].Fill(0);
  r.Fill(0);
  Array<Real, 0, 2 * MaxOrder> s;  // the power sums of t
  s[0] = NumPoints;
  const Measurements t = MeasurementPoints();
  for (int i = 1; i <= NumPoints; ++i) {
    r[p1] = r[p1] + y[i];
    Real w = 1;
    for (int j = 1; j <= n; ++j) {
      w = w * t[i];
      s[j] = s[j] + w;
      if (j <= p1) r[p1 - j] = r[p1 - j] + y[i] * w;
    }
  }
  // With p1 = 2, n is 4: m[0][0] takes s[4], m[0][2] takes s[2] and m[2][2] takes s[0] = 50.
  for (int i = 0; i <= p1; ++i)
    for (int j = 0; j <= p1; ++j) m[i][j] = s[n - i - j];
}

void BuildNormalEquations(const Measurements& y, int16_t& p1, Matrix& m, Vector& r) {
  ClampOrder(p1);
  FormNormalEquations(y, p1, m, r);
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::MatrixTitle);
  Console::WriteLn();
  for (int i = 0; i <= p1; ++i) {
    for (int j = 0; j <= p1; ++j) WriteEntry(m[i][j]);
    Console::WriteLn();
  }
  Console::WriteLn(Lab7Texts::RightSideTitle);
  Console::WriteLn();
  for (int i = 0; i <= p1; ++i) WriteEntry(r[i]);
}

bool EliminateAndSolve(Matrix& m, const Vector& r, int p1, Vector& a1) {
  a1.Fill(0);
  for (int i = 0; i <= p1; ++i) a1[i] = r[i];
  for (int k = 0; k <= p1; ++k) {
    // Copied first, because the row division turns m[k][k] itself into 1 at its first step.
    const Real p = m[k][k];
    if (p == 0) {
      a1.Fill(0);
      return false;
    }
    for (int j = k; j <= p1; ++j) m[k][j] = m[k][j] / p;
    a1[k] = a1[k] / p;
    for (int i = k + 1; i <= p1; ++i) {
      const Real f = m[i][k];
      a1[i] = a1[i] - f * a1[k];
      for (int j = k; j <= p1; ++j) m[i][j] = m[i][j] - f * m[k][j];
    }
  }
  // Goes column by column: a1[k] is final when its turn comes and is then taken out of the rows
  // above, with no division since the diagonal is already 1.
  for (int k = p1; k >= 1; --k)
    for (int i = 0; i <= k - 1; ++i) a1[i] = a1[i] - m[i][k] * a1[k];
  return true;
}

bool SolveNormalEquations(const Matrix& m, const Vector& r, int16_t& p1, Vector& a1) {
  ClampOrder(p1);
  // The elimination reduces its matrix in place; the system itself stays for the next solve.
  Matrix reduced = m;
  const bool solved = EliminateAndSolve(reduced, r, p1, a1);
  Console::WriteLn();
  if (!solved) {
    Console::WriteLn(Lab7Texts::NotBuilt1);
    Console::WriteLn(Lab7Texts::NotBuilt2);
    return false;
  }
  Console::Write(Lab7Texts::FittedOrder);
  Console::WriteLn(FormatInt(p1, 3));
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::EstimatesTitle1);
  Console::WriteLn(Lab7Texts::EstimatesTitle2);
  Console::WriteLn();
  for (int i = 0; i <= p1; ++i) Console::WriteLn(FormatFixed(a1[i], 9, 3));
  return true;
}

}  // namespace PolyRegression
