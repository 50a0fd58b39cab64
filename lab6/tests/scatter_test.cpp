// The scatter plot drawn in this process: its points land where the square -5..5 maps onto
// window 2 (pixels 32..623 by rows 6..175, y upward), and points outside it are cut.
#include "lab6/scatter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphkit/kit_state.h"
#include "graphkit/picture.h"

namespace {

constexpr int Left = 32, Right = 623, Top = 6, Bottom = 175;

bool LitNear(int x, int y) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (GraphKit::Screen().Pixels.Get(x + dx, y + dy)) return true;
  return false;
}

int Column(Real x) {
  return static_cast<int>(std::lround(Left + (x + 5) / 10 * (Right - Left)));
}
int Row(Real y) {
  return static_cast<int>(std::lround(Bottom - (y + 5) / 10 * (Bottom - Top)));
}

TEST(Scatter, PointsLandInTheSquareAndOutsidersAreCut) {
  LabKit::Sample u, v;
  const Real points[][2] = {{-4.5, -4.2}, {3.3, 4.1}, {2.0, -3.0}, {-1.5, 0.7}, {4.8, 2.2}};
  int n = 0;
  for (const auto& p : points) {
    ++n;
    u[n] = p[0];
    v[n] = p[1];
  }
  u[n + 1] = 9;  // right of the square, level with the third point
  v[n + 1] = -3;
  GraphKit::Kit::Reset();
  Scatter::Draw(u, v, n + 1);
  for (const auto& p : points) EXPECT_TRUE(LitNear(Column(p[0]), Row(p[1]))) << p[0] << "," << p[1];
  // Nowhere a point where none was drawn.
  EXPECT_FALSE(LitNear(Column(-2.5), Row(2.5)));
  EXPECT_FALSE(LitNear(Column(0.7), Row(-1.5)));
  // The outsider is cut at the window: nothing right of the window on its row but the border.
  for (int x = Right + 2; x < 637; ++x)
    EXPECT_FALSE(GraphKit::Screen().Pixels.Get(x, Row(-3))) << x;
}

}  // namespace
