// The two pictures of task 1 drawn in this process and read back pixel by pixel: the plot
// window is columns 4..77 (pixels 32..623) by rows 14..175, the same box as the axes' frame.
#include "lab5/plots.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphkit/kit_state.h"
#include "graphkit/picture.h"

namespace {

constexpr int Left = 32, Right = 623, Top = 14, Bottom = 175;

bool Lit(int x, int y) {
  return GraphKit::Screen().Pixels.Get(x, y);
}

// The pixel column and row of a point of world 2 (x from X[1] - 3h to X[n] + 3h, y upward
// from 0 to top).
struct Mapping {
  Real X1, X2, YTop;
  int Column(Real x) const {
    return static_cast<int>(std::lround(Left + (x - X1) / (X2 - X1) * (Right - Left)));
  }
  int Row(Real y) const {
    return static_cast<int>(std::lround(Bottom - y / YTop * (Bottom - Top)));
  }
};

// Fifty values 30, 31, ..., 79: x = 0 lies left of the worlds, so no axis line crosses the plot.
struct Fixture {
  LabKit::Sample X;
  Kolmogorov::Bounds B;
  Kolmogorov::Counts Counts;
  Real H = 0;
  int N = 50;
  Fixture() {
    for (int i = 1; i <= N; ++i) X[i] = 29 + i;
    H = Kolmogorov::MakeBounds(X, N, Kolmogorov::BinCount, B);
    Kolmogorov::CountBins(X, B, N, Kolmogorov::BinCount, Counts);
  }
  Mapping Map(Real top) const { return {X[1] - 3 * H, X[N] + 3 * H, top}; }
};

TEST(Plots, TheDistributionFunctionIsAStaircaseOfTreadsOnly) {
  const Fixture f;
  GraphKit::Kit::Reset();
  Plots::DistributionFunction(f.X, f.N, f.H);
  const Mapping m = f.Map(1.5);
  // The 49 treads, each at the height i/n between X[i] and X[i+1].
  for (int i = 1; i < f.N; ++i) {
    const int row = m.Row(static_cast<Real>(i) / f.N);
    for (int x = m.Column(f.X[i]) + 1; x < m.Column(f.X[i + 1]); ++x)
      ASSERT_TRUE(Lit(x, row)) << "tread " << i << " at " << x;
  }
  // The last tread at 1 is solid for 0.5 past X[n]; the level line of 1 beyond it is dashed.
  const int one = m.Row(1);
  for (int x = m.Column(f.X[f.N]); x <= m.Column(f.X[f.N] + 0.5); ++x) EXPECT_TRUE(Lit(x, one));
  int dark = 0;
  for (int x = m.Column(f.X[f.N] + 0.5) + 1; x < Right; ++x) dark += !Lit(x, one);
  EXPECT_GT(dark, 0);
  // No risers: the column where two treads meet is dark between them, and left of X[1] there
  // is nothing but the level line.
  for (int i = 1; i + 1 < f.N; ++i) {
    const int x = m.Column(f.X[i + 1]);
    for (int y = m.Row(static_cast<Real>(i + 1) / f.N) + 1; y < m.Row(static_cast<Real>(i) / f.N);
         ++y)
      ASSERT_FALSE(Lit(x, y)) << "riser at tread " << i << ", row " << y;
  }
  for (int x = Left + 2; x < m.Column(f.X[1]) - 1; ++x)
    for (int y = Top + 1; y < Bottom; ++y)
      if (y != one) {
        ASSERT_FALSE(Lit(x, y)) << x << "," << y;
      }
}

TEST(Plots, TheTallestBarReachesTwoThirdsOfTheHeight) {
  const Fixture f;
  GraphKit::Kit::Reset();
  Plots::Histogram(f.X, f.N, f.B, f.H, f.Counts, Kolmogorov::BinCount);
  Real hmax = 0;
  int tallest = 1;
  for (int j = 1; j <= Kolmogorov::BinCount; ++j) {
    const Real c = f.Counts[j] / (f.N * f.H);
    if (c > hmax) {
      hmax = c;
      tallest = j;
    }
  }
  const Mapping m = f.Map(1.5 * hmax);
  const int top = m.Row(hmax);
  EXPECT_NEAR(top, Bottom - (Bottom - Top) * 2 / 3, 1);
  for (int x = m.Column(f.B[tallest]); x <= m.Column(f.B[tallest + 1]); ++x)
    EXPECT_TRUE(Lit(x, top)) << x;
  // Above the bars the plot is empty; inside a bar the hatching lights some pixels.
  for (int y = Top + 1; y < top - 1; ++y)
    for (int x = Left + 1; x < Right; ++x) ASSERT_FALSE(Lit(x, y)) << x << "," << y;
  int hatched = 0, area = 0;
  for (int x = m.Column(f.B[tallest]) + 2; x < m.Column(f.B[tallest + 1]) - 1; ++x)
    for (int y = top + 2; y < Bottom - 1; ++y, ++area) hatched += Lit(x, y);
  EXPECT_GT(hatched, area / 40);
  EXPECT_LT(hatched, area / 4);
}

}  // namespace
