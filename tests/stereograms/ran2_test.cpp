/*
 * Pins the random number generator to exact values, both the numbers returned and the state left
 * behind, because the stereograms depend on the same sequence.
 */
#include "stereograms/ran2.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using namespace stereograms;

TEST(Ran2, GivesTheKnownSequence) {
  RandomState state = {.idum = -4};
  EXPECT_EQ(ran2(state), 0.8489116701099518);
  EXPECT_EQ(state.iy, 1823023858);
  EXPECT_EQ(state.idum, 1523188378);
  EXPECT_EQ(state.idum2, 162768);
  EXPECT_EQ(ran2(state), 0.2958816369762361);
}

// Neither value can be negated into a usable positive seed: 0 stays 0, and the negative of
// INT32_MIN does not fit in 32 bits.
TEST(Ran2, ZeroAndTheLowestIntegerStartLikeMinusOne) {
  const auto first_number = [](std::int32_t idum) {
    RandomState state = {.idum = idum};
    return ran2(state);
  };
  EXPECT_EQ(first_number(0), first_number(-1));
  EXPECT_EQ(first_number(INT32_MIN), first_number(-1));
}

TEST(Ran2, NeverGivesZeroOrOne) {
  const auto result_for = [](std::int32_t iy) {
    // A positive idum avoids a fresh start, so the hand-made state decides the result.
    RandomState state = {.idum = 1, .idum2 = 0, .iv = {iy}};
    return ran2(state);
  };
  EXPECT_EQ(result_for(1), 4.656613057391769e-10);
  // The results are multiples of 1/2147483563. 2147483305 of them is the last to stay below the
  // cap of 0.99999988; one more reaches it, and 0 gives the cap instead of zero.
  EXPECT_LT(result_for(2147483305), 0.99999988);
  EXPECT_EQ(result_for(2147483306), 0.99999988);
  EXPECT_EQ(result_for(0), 0.99999988);
}

}  // namespace
}  // namespace tests
