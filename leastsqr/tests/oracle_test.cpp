// LeastSquares against the fits of data/oracle.txt, which data/make_oracle.py works out in
// plain Python from the description of the unit: the tables of several variants and a few
// hand-made failing tables, every family with 1..6 terms. The script only regenerates the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "leastsqr/tests/fit_test_data.h"

namespace LeastSqr {
namespace {

struct OracleFit {
  std::string Line;
  std::string Data;
  FitType Fit = Poly;
  int16_t NumTerms = 0;
  int Error = 0;
  double StandardDeviation = 0, Variance = 0;
  double Solution[TNRowSize + 1] = {};
};

FitType FamilyNamed(const std::string& name) {
  static const std::map<std::string, FitType> families = {{"Expo", Expo},   {"Fourier", Fourier},
                                                          {"Log", Log},     {"Poly", Poly},
                                                          {"Power", Power}, {"User", User}};
  const auto it = families.find(name);
  if (it == families.end()) ADD_FAILURE() << "unknown family " << name;
  return it == families.end() ? Poly : it->second;
}

double Number(const std::string& text) {
  return text == "-" ? 0 : std::stod(text);
}

// |actual - expected| within 1e-9 of the larger of |expected| and the quantity's own scale
// (so that values near 0, such as a deviation of an exact fit, are held to the data's size).
bool Near(double actual, double expected, double scale) {
  return std::fabs(actual - expected) <= 1e-9 * std::max(std::fabs(expected), scale);
}

TEST(LeastSquaresOracle, EveryFitOfTheFixtureMatchesTheIndependentComputation) {
  std::ifstream in(std::string(PROBLAB_SOURCE_DIR) + "/leastsqr/tests/data/oracle.txt");
  ASSERT_TRUE(in) << "leastsqr/tests/data/oracle.txt";
  std::map<std::string, Table> tables;
  std::vector<OracleFit> fits;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind;
    if (!(words >> kind) || kind[0] == '#') continue;
    if (kind == "data") {
      std::string name, x, y;
      int count = 0;
      words >> name >> count;
      Table& t = tables[name];
      for (t.NumPoints = 0; t.NumPoints < count && words >> x >> y;) {
        ++t.NumPoints;
        t.X[t.NumPoints] = std::stod(x);
        t.Y[t.NumPoints] = std::stod(y);
      }
      ASSERT_EQ(t.NumPoints, count) << line;
    } else {
      ASSERT_EQ(kind, "fit") << line;
      OracleFit f;
      f.Line = line;
      std::string family, sd, variance, term;
      words >> f.Data >> family >> f.NumTerms >> f.Error >> sd >> variance;
      f.Fit = FamilyNamed(family);
      f.StandardDeviation = Number(sd);
      f.Variance = Number(variance);
      for (int j = 1; j <= TNRowSize; ++j) {
        ASSERT_TRUE(words >> term) << line;
        f.Solution[j] = std::stod(term);
      }
      ASSERT_TRUE(tables.count(f.Data)) << line;
      fits.push_back(f);
    }
  }
  ASSERT_FALSE(fits.empty());

  for (const OracleFit& f : fits) {
    SCOPED_TRACE(f.Line);
    const Table& t = tables[f.Data];
    const Fitted r = FitTable(t, f.NumTerms, f.Fit);
    ASSERT_EQ(r.Error, f.Error);
    if (f.Error != FitOk) {
      for (int j = 1; j <= TNRowSize; ++j) EXPECT_EQ(r.Solution[j], 0) << "a" << j - 1;
      EXPECT_EQ(r.StandardDeviation, Fitted::Marker);
      EXPECT_EQ(r.Variance, Fitted::Marker);
      continue;
    }
    double ySize = 0;
    for (int i = 1; i <= t.NumPoints; ++i) ySize = std::max(ySize, std::fabs(t.Y[i]));
    EXPECT_PRED3(Near, r.StandardDeviation, f.StandardDeviation, ySize);
    EXPECT_PRED3(Near, r.Variance, f.Variance, ySize * ySize);
    // Relative alone: a coefficient that is 0 (the terms a family does not use) must be 0.
    for (int j = 1; j <= TNRowSize; ++j)
      EXPECT_PRED3(Near, r.Solution[j], f.Solution[j], 0) << "a" << j - 1;
  }
}

}  // namespace
}  // namespace LeastSqr
