/*
 * Checks the elastic pendulum against pixels and times that are known beforehand. Red marks the
 * bob, blue the rod and yellow the frame, so each part can be measured by its colour alone. Runs
 * end by a key typed ahead, by a key pressed while pictures are shown, or by closing the window.
 */
#include <gtest/gtest.h>

#include "animations/programs.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;
using animations::sprunel;

TEST(Sprunel, TheFirstStepPutsTheBobAtItsKnownPixel) {
  const Outcome outcome = run(sprunel, {.answers = "10 60 1 0", .typed_ahead = "x"});
  EXPECT_EQ(outcome.output,
            "Elastic pendlum\n\nInput spring constant k (10): Input angle w (60): "
            "Visible pendlum (1/0): Input delay (1-100000): ");
  const Picture picture = drawn();
  EXPECT_EQ(pixels_of(red, picture), (std::vector<Point>{{172, 81}}));
  // The rod's box ends at row 80, one above the bob, which has the pixel at row 81 to itself.
  EXPECT_EQ(extent_of(blue, picture), (Area{172, 0, 310, 80}));
  EXPECT_EQ(extent_of(yellow, picture), (Area{0, 0, 620, 479}));
}

TEST(Sprunel, HangingStraightItBouncesBetweenKnownRowsInRealTime) {
  // Down and up again takes 2 pi sqrt(m / k) = 0.889 s. Only the answer 1 shows the rod.
  run(sprunel, {.answers = "10 0 2 10000", .close_at = 400ms});
  // The lowest point comes after half a period, at 0.444 s, so 400 ms is still too early for row
  // 318 and 445 ms is just late enough.
  EXPECT_LT(extent_of(red, drawn()).bottom, 318);
  run(sprunel, {.answers = "10 0 2 10000", .close_at = 445ms});
  EXPECT_EQ(extent_of(red, drawn()), (Area{310, 161, 310, 318}));
  EXPECT_EQ(count(blue, drawn()), 0);
}

TEST(Sprunel, OnlyOneRodIsEverSeen) {
  run(sprunel, {.answers = "10 60 1 1000", .close_at = 500ms, .on_show = [](const Picture& shown) {
                  const Area rod = extent_of(blue, shown);
                  // A single line has one pixel for each step along its longer side, so a leftover
                  // pixel of an earlier rod would make the count too high.
                  EXPECT_EQ(count(blue, shown),
                            std::max(rod.right - rod.left, rod.bottom - rod.top) + 1);
                }});
}

TEST(Sprunel, ABobThatFliesOffLeavesNoRodAndAKeyStillEndsTheRun) {
  // Without a spring force, with one that pushes instead of pulling, and with an extremely stiff
  // one.
  for (const std::string k : {"0", "-1e9", "1e7"}) {
    const Outcome outcome = run(sprunel, {.answers = k + " 20 1 100", .on_show = [](auto&) {
                                            if (seconds_passed() > 0.2) press("x");
                                          }});
    // The key must have ended the run; closing the window would not count.
    EXPECT_TRUE(outcome.ended_itself) << k;
    EXPECT_EQ(count(blue, drawn()), 0) << k;
  }
}

}  // namespace
}  // namespace tests
