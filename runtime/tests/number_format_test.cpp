#include "runtime/number_format.h"

#include <gtest/gtest.h>

TEST(NumberFormat, Placeholder) { EXPECT_EQ(FormatSci(1.0), " 1.0000000000E+00"); }
