/*
 * Checks one pass of the animation for its extent and length, then follows several passes through
 * their colours. Both tests look at the pixel in column 310, row 200, which every pass paints.
 */
#include <gtest/gtest.h>

#include "animations/programs.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;
using animations::maffrin;

// The key is there from the start, so a program that looked for it during the pass would miss the
// known length and extent.
TEST(Maffrin, APassHasItsKnownExtentAndLengthAndIsFinishedBeforeAKeyCounts) {
  const Outcome outcome = run(maffrin, {.answers = "1000", .typed_ahead = "x"});
  EXPECT_EQ(outcome.output, "Input delay (1-100000): ");
  EXPECT_NEAR(outcome.seconds, 0.7601, 0.006);
  const Picture picture = drawn();
  EXPECT_EQ(extent_of(magenta, picture), (Area{122, 12, 500, 386}));
  EXPECT_EQ(picture[200][310], magenta);
  EXPECT_EQ(picture[346][500], magenta);
}

TEST(Maffrin, EachPassCoversTheOneBeforeInTheNextColour) {
  std::vector<int> colours;
  run(maffrin, {.answers = "100", .on_show = [&](const Picture& picture) {
                  const int colour = picture[200][310];
                  // Only changes are noted. Black would be noted too, so the pixel must be painted
                  // by the first picture shown and never be cleared between passes.
                  if (colours.empty() || colours.back() != colour) colours.push_back(colour);
                  if (colours.size() == 6) press("x");
                }});
  EXPECT_EQ(colours, (std::vector<int>{magenta, blue, green, yellow, red, magenta}));
  // The last pass is complete when the key takes effect, so no red pixel of the pass before may
  // show through.
  EXPECT_EQ(count(magenta, drawn()) + count(black, drawn()), 640 * 480);
}

}  // namespace
}  // namespace tests
