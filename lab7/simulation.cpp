/*
 * Produces measurements by evaluating a polynomial at fixed points and adding a normal error to
 * each value. With deviation 0 the same path serves to evaluate a fitted polynomial.
 * SimulateMeasurements reseeds the generator at each call, while DrawMeasurements continues the
 * sequence already running.
 */
#include "console/console.h"
#include "lab7/poly_regression.h"
#include "runtime/generator.h"

namespace PolyRegression {

Measurements MeasurementPoints() {
  Measurements t;
  Real point = -2.08;
  for (int i = 1; i <= NumPoints; ++i) {
    point = point + 0.08;
    t[i] = point;
  }
  return t;
}

void ClampOrder(int16_t& order) {
  if (order < 0) order = 0;
  if (order > MaxOrder) order = MaxOrder;
}

Real PolyValue(const Vector& c, int q, Real t) {
  Real v = c[0];
  // For c = 2, 3, 4 with q = 2 and t = 2, v goes 2, 7, 18.
  for (int k = 1; k <= q; ++k) v = v * t + c[k];
  return v;
}

void DrawMeasurements(const Vector& c, int q, Real s, Measurements& out) {
  const Measurements t = MeasurementPoints();
  for (int i = 1; i <= NumPoints; ++i) {
    const Real e = NormalRandom(0, s);
    out[i] = PolyValue(c, q, t[i]) + e;
  }
}

void SimulateMeasurements(const Vector& c, int16_t& q, Real s, Measurements& out) {
  ClampOrder(q);
  Console::WriteLn();
  out.Fill(0);
  Generator::Randomize();
  DrawMeasurements(c, q, s, out);
}

}  // namespace PolyRegression
