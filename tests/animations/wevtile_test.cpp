/*
 * Checks the sine carpet, which colours each pixel by the sine of a value that grows with its
 * distance from the centre at column 320, row 240. The pictures are taken when the program waits
 * for a key, as the drawing is finished then.
 */
#include <gtest/gtest.h>

#include "animations/programs.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;
using animations::wevtile;

TEST(Wevtile, AsksItsQuestionFillsTheScreenAndEndsOnAKey) {
  const Outcome outcome = run(wevtile, {.answers = "0", .at_waits = "x"});
  EXPECT_EQ(outcome.output, "Sin carpet\n\nInput w (10.0): ");
  // With w = 0 the sine is 0 everywhere, so the whole screen has the colour of the centre.
  EXPECT_EQ(count(green, outcome.at_waits.at(0)), 640 * 480);
  EXPECT_TRUE(outcome.ended_itself);
}

TEST(Wevtile, ColoursFollowTheSineOfTheDistance) {
  // At w = 0.01 the sine is that of a tenth of the distance.
  const Picture picture = run(wevtile, {.answers = "0.01"}).at_waits.at(0);
  // The pairs lie on both sides of a colour change: the sine is 0.20 at distance 2 and 0.30 at 3,
  // 0.72 at 8 and 0.78 at 9, -0.69 at 39 and -0.76 at 40.
  const std::pair<int, Colour> rings[] = {{0, green}, {2, green}, {3, yellow}, {8, yellow},
                                          {9, red},   {34, blue}, {39, blue},  {40, magenta}};
  for (const auto& [distance, colour] : rings) {
    EXPECT_EQ(picture[240][320 + distance], colour) << distance;
    EXPECT_EQ(picture[240 - distance][320], colour) << distance;
  }
  // Off the axes, 24 rows and 32 columns make a distance of 40, so the rings must be round.
  EXPECT_EQ(picture[240 + 24][320 - 32], magenta);
}

}  // namespace
}  // namespace tests
