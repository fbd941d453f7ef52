/*
 * Runs the rotating polygon under the scripted host and checks its questions, timing, colours and
 * final picture. A run is steered by its answers, by a key typed ahead and by the time at which
 * the window closes. The picture is read back with drawn(), which must be called before the next
 * run replaces it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "animations/programs.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;
using animations::gyvolt;

// The waiting key ends the program after its first sweep, and the closing time is far too late to
// interfere.
Outcome run_one_sweep(const std::string& answers) {
  return run(gyvolt, {.answers = answers, .typed_ahead = "x", .close_at = 1000h});
}

TEST(Gyvolt, AsksItsQuestionsAndFinishesTheSweepBeforeAKeyCounts) {
  const Outcome outcome = run_one_sweep("3 1.003 100");
  EXPECT_EQ(outcome.output,
            "Rotating polygon\n\nNumber of corners (3): Turn constant (1.003): "
            "Delay 1-1000 (100): ");
  EXPECT_NEAR(outcome.seconds, 2, 0.01);
}

TEST(Gyvolt, ASweepEndsOnTheLastVertexWithNoOldSideLeft) {
  // Vertex 399 of a square: radius 199.51, 399 steps of a quarter turn and 0.45 degrees.
  run_one_sweep("4 1 1");
  const Picture picture = drawn();
  // The angle of vertex 399. The turns add up to 179.55 degrees, so the square stands almost on a
  // corner and each side spans about 200 columns, although it is about 282 long.
  const double v = 399 * (std::numbers::pi / 2 + std::numbers::pi / 400);
  EXPECT_EQ(picture[std::lround(240 + 199.51 * std::sin(v))][std::lround(320 + 199.51 * cos(v))],
            blue);
  EXPECT_NEAR(count(blue, picture), 3 * 200, 15);
  // The box reaches 127 pixels from the centre at its corners, while the sides stay about 141
  // away, so blue in here could only be left from an earlier side.
  EXPECT_EQ(count(blue, picture, {230, 150, 410, 330}), 0);
}

TEST(Gyvolt, TheFirstSideIsTheCentrePixelAndIsErasedInItsTurn) {
  // A step takes a second; the third erases the first side after its pause.
  for (const auto& [time, colour] : {std::pair{500ms, blue}, {2500ms, blue}, {3500ms, black}}) {
    // The times fall within the pauses of the first, third and fourth steps.
    run(gyvolt, {.answers = "3 1 15000", .close_at = time});
    EXPECT_EQ(drawn()[240][320], colour) << time.count();
  }
}

TEST(Gyvolt, EachColourLastsABreathAndBlackIsSkipped) {
  std::vector<int> colours;  // from the middle of each shrinking sweep, which takes 0.1 s
  run(gyvolt, {.answers = "3 1 5", .close_at = 3200ms, .on_show = [&](const Picture& picture) {
                 if (seconds_passed() < 0.14 + 0.2 * static_cast<double>(colours.size())) return;
                 // Black is 0, so the highest value in the centre row is the colour being drawn.
                 colours.push_back(std::ranges::max(picture[240]));
               }});
  // The sixteenth sample is due at 3.14 s, just before the window closes, and shows the colours
  // starting again at 1.
  EXPECT_EQ(colours, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}));
}

TEST(Gyvolt, TooFewCornersRunAsTwoAndNoDelayAsOne) {
  const double seconds = run_one_sweep("2 1.003 1").seconds;
  const Picture expected = drawn();
  EXPECT_EQ(run_one_sweep("-7 1.003 0").seconds, seconds);
  EXPECT_TRUE(drawn() == expected);
}

TEST(Gyvolt, AHugeDelayDoesNotWrapToNone) {
  run(gyvolt, {.answers = "3 1 2147483647", .close_at = 10s});
  EXPECT_EQ(pixels_of(blue, drawn()), (std::vector<Point>{{320, 240}}));
}

}  // namespace
}  // namespace tests
