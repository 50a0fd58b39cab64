// A small table of measurements for the fit tests: points 1..n of x and y.
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>

#include "leastsqr/leastsqr.h"

namespace LeastSqr {

struct Table {
  int16_t NumPoints = 0;
  TNColumnVector X{}, Y{};

  static Table Of(std::initializer_list<Float> xs, const std::function<Float(Float)>& f) {
    Table t;
    for (Float x : xs) {
      ++t.NumPoints;
      t.X[t.NumPoints] = x;
      t.Y[t.NumPoints] = f(x);
    }
    return t;
  }
};

// The outputs of one call, preset to a marker so that a failed fit shows what it touched.
struct Fitted {
  static constexpr Float Marker = -777;
  TNRowVector Solution{};
  TNColumnVector YFit{}, Residuals{};
  Float StandardDeviation = Marker, Variance = Marker;
  uint8_t Error = 255;

  Fitted() {
    Solution.Fill(Marker);
    YFit.Fill(Marker);
    Residuals.Fill(Marker);
  }
};

inline Fitted FitTable(const Table& t, int16_t NumTerms, FitType Fit) {
  Fitted r;
  LeastSquares(t.NumPoints, t.X, t.Y, NumTerms, r.Solution, r.YFit, r.Residuals,
               r.StandardDeviation, r.Variance, r.Error, Fit);
  return r;
}

}  // namespace LeastSqr
