/*
 * Checks a fitted order by comparing the scatter of the residuals with the stated error deviation.
 * The fit is evaluated at the measurement points, then the residuals are reduced to one number,
 * which is printed and returned. A deviation of 0 ends the work before anything is divided by it.
 */
#include <cmath>

#include "console/console.h"
#include "lab7/poly_regression.h"
#include "lab7/texts.h"
#include "runtime/number_format.h"

namespace PolyRegression {

Real StatisticF(const Measurements& y, const Measurements& fitted, int p1, Real sig) {
  // 50 points less p1 + 1 coefficients: 39..49 for an order in 0..10.
  const Real freedom = 49 - p1;
  Real s = 0;
  for (int i = 1; i <= NumPoints; ++i) {
    const Real z = (y[i] - fitted[i]) / sig;
    s = z * z * (1 / freedom) + s;
  }
  // For p1 = 9 and s = 1.5 this is 0.5 / sqrt(2 / 40), about 2.236, and its square is 5.
  const Real standardized = (s - 1) / std::sqrt(2 / freedom);
  return standardized * standardized;
}

Real OrderStatistic(const Measurements& y, const Vector& a1, int16_t& p1, Real sig) {
  Measurements v;
  // Also clamps p1, which must happen before the degrees of freedom are taken from it.
  SimulateMeasurements(a1, p1, 0, v);
  Console::WriteLn();
  if (sig == 0) {
    // Errors of deviation 0 leave nothing to standardize the residuals by.
    Console::WriteLn(Lab7Texts::NoStatistic1);
    Console::WriteLn(Lab7Texts::NoStatistic2);
    return 0;
  }
  const Real f = StatisticF(y, v, p1, sig);
  Console::WriteLn(Lab7Texts::StatisticTitle1);
  Console::Write(Lab7Texts::StatisticTitle2);
  Console::Write(FormatInt(p1, 3));
  Console::WriteLn(Lab7Texts::StatisticTitle3);
  Console::WriteLn();
  Console::Write(Lab7Texts::StatisticValue);
  Console::WriteLn(FormatFixed(f, 12, 5));
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::Reminder1);
  Console::WriteLn(Lab7Texts::Reminder2);
  Console::WriteLn(Lab7Texts::Reminder3);
  Console::WriteLn(Lab7Texts::Reminder4);
  return f;
}

}  // namespace PolyRegression
