#include <gtest/gtest.h>

#include "graphkit/graphkit.h"
#include "graphkit/kit_state.h"
#include "graphkit/picture.h"

namespace GraphKit {
namespace {

TEST(Smoke, Line) {
  Kit::Reset();
  DrawLine(0, 0, 10, 0);
  EXPECT_TRUE(Screen().Pixels.Get(5, 0));
}

}  // namespace
}  // namespace GraphKit
