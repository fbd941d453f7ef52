/*
 * Checks the swing and height functions of the surfaces against fixed numbers, to the last bit
 * where EXPECT_EQ or a tolerance of 0 is used.
 */
#include <gtest/gtest.h>

#include "surfaces/heights.h"
#include "surfaces/swings.h"

namespace tests {
namespace {

using namespace surfaces;

TEST(SurfaceFormulas, SwingsAreExactToTheLastBit) {
  EXPECT_EQ(linear_swing(0.05)(12, 1), 0.6000000000000001);
  EXPECT_EQ(linear_swing(0.05)(14, -1), -0.7000000000000001);
  EXPECT_EQ(linear_swing(0.7)(14, 1), 9.799999999999999);
  EXPECT_EQ(cosine_swing(9.799999999999999)(0, -1), 9.799999999999999);
  EXPECT_EQ(cosine_swing(9.799999999999999)(-14, 1), -9.799999999999999);
  // This is 9.8 times the cosine of pi / 2, which in doubles is about 6.1e-17 and not 0.
  EXPECT_NEAR(cosine_swing(9.799999999999999)(7, 1), 6.0e-16, 0.1e-16);
}

// The two outer crater points lie equally far from the centre and yet differ, so swapped axes
// would show. For the cone at (80, 80), 80 less the distance of 113.137 gives -33.137.
TEST(SurfaceFormulas, HeightsHaveTheirKnownValues) {
  const struct {
    Height height;
    double x, y, sgn, z, tolerance;
  } cases[] = {
      {bell, 0, 0, 0.7000000000000001, 91.00000000000001, 0},
      {bell, 28, 0, -0.7, -34.153, 1e-3},
      {crater, 0, 0, 0.7, 0, 0},
      {crater, 28, 0, 0.7, 77.239, 1e-3},
      {crater, 0, 28, 0.7, 25.746, 1e-3},
      {damped_ripple, 0, 0, 56, 56, 0},
      {damped_ripple, 4, 0, 1, 0.9355, 1e-4},
      {damped_ripple, 24, -16, 1, -0.2171, 1e-4},
      {ripple, 0, 0, 1, 1, 0},
      {ripple, 0, 4, 1, 0.5878, 1e-4},
      {ripple, 12, 16, 1, 0, 2e-15},
      {cone, 0, 0, 0.7000000000000001, 56.00000000000001, 0},
      {cone, 80, 80, 1, -33.13708498984761, 0},
  };
  for (const auto& [height, x, y, sgn, z, tolerance] : cases) {
    EXPECT_NEAR(height(x, y, sgn), z, tolerance);
  }
}

}  // namespace
}  // namespace tests
