/*
 * Runs the surface programs on the scripted host and checks their prompts, timing and pixels. The
 * pixel tests go through frames_of, which answers the questions, sorts the shown pictures by
 * virtual time and presses a key at the last wanted frame. The other tests leave a key waiting
 * from the start and measure the virtual seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "surfaces/programs.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;
using namespace surfaces;

// Frames 0 to 28, with 14 in the middle.
constexpr int frames_per_sweep = 29;

// What the window shows in the middle of each sixtieth of a second, at a delay of 0.
std::vector<Picture> frames_of(void (*program)(), const std::string& angles, int sweeps = 1) {
  std::vector<Picture> frames;
  run(program, {.answers = angles + " 14 0", .on_show = [&](const Picture& picture) {
                  // Rounding puts a picture into frame n if it is shown within half a frame of n /
                  // 60 s. A later one in that span replaces it.
                  const auto frame = std::lround(seconds_passed() * 60);
                  frames.resize(frame + 1);
                  frames.back() = picture;
                  if (frame == sweeps * frames_per_sweep - 1) press("x");
                }});
  // Cuts off pictures that were shown after the last wanted frame.
  frames.resize(sweeps * frames_per_sweep);
  return frames;
}

TEST(Surface, EachProgramAsksItsQuestionsAndTakesAKeyOnlyAfterTheSweep) {
  int number = 0;
  for (const auto program : {brenvo0, brenvo1, brenvo2, brenvo3, brenvo4, brenvo5, brenvo6}) {
    const Outcome outcome = run(program, {.answers = "10 30 15 0", .typed_ahead = "x"});
    EXPECT_EQ(outcome.output, "BRENVO" + std::to_string(number++) +
                                  "\n\nInput angles vh,vv (0 - 90 degrees) (10 30): "
                                  "Input colour (1-15) (15): Input delay (0-1000) (0): ");
    // The key is there from the start, so a program that took it early would end before its 29
    // frames.
    EXPECT_NEAR(outcome.seconds, frames_per_sweep / 60.0, 0.001);
  }
}

TEST(Surface, TheDelayAddsAMillisecondForEachUnitAndWraps) {
  // The expected pauses fit a 32-bit product with 10,000, in units of 100 ns. 214749 gives
  // 2147490000, which is past the largest int, turns negative and adds nothing. 429547 gives
  // 4295470000, which wraps to 502704 units, or 0.0502704 s.
  const std::map<std::string, double> pauses = {
      {"50", 0.05}, {"-5", 0}, {"214749", 0}, {"429547", 0.0502704}};
  for (const auto& [answer, pause] : pauses) {
    const Outcome outcome = run(brenvo1, {.answers = "10 30 15 " + answer, .typed_ahead = "x"});
    EXPECT_NEAR(outcome.seconds / frames_per_sweep, 1 / 60.0 + pause, 1e-5) << answer;
  }
}

TEST(Surface, DotsLieAtTheirKnownPixels) {
  const struct {
    void (*program)();
    int frame;
    Point dot;
  } cases[] = {
      {brenvo0, 0, {320, 407}},  {brenvo0, 14, {320, 92}},  {brenvo0, 28, {320, 407}},
      {brenvo1, 0, {320, 407}},  {brenvo1, 14, {320, 250}}, {brenvo1, 28, {320, 92}},
      {brenvo2, 0, {264, 383}},  {brenvo2, 28, {375, 116}}, {brenvo3, 28, {320, 153}},
      {brenvo4, 28, {320, 233}}, {brenvo5, 28, {320, 153}}, {brenvo6, 14, {320, 233}},
  };
  for (const auto& [program, frame, dot] : cases) {
    EXPECT_EQ(frames_of(program, "10 30").at(frame)[dot.y][dot.x], yellow) << frame << dot;
  }
}

TEST(Surface, ColumnsAndRowsHaveDifferentDepthFactors) {
  // From straight above, columns have no perspective; from the side, rows have none.
  EXPECT_EQ(extent_of(yellow, frames_of(brenvo5, "0 90")[0]).right, 320 + 160);
  EXPECT_EQ(extent_of(yellow, frames_of(brenvo5, "90 0")[0]).top, 250 - 47);
  // Seen edge-on, the flat middle frame is a single row of pixels.
  EXPECT_EQ(extent_of(yellow, frames_of(brenvo5, "0 0")[14]), (Area{147, 250, 492, 250}));
}

TEST(Surface, TheTurningPictureIsShownTwiceAndNoTrailIsLeft) {
  const std::vector<Picture> frames = frames_of(brenvo1, "10 30", 2);
  // Frame 28 ends the first sweep, and 29 starts the way back from the same picture. Frame 57 is
  // back where frame 0 was.
  EXPECT_EQ(extent_of(yellow, frames[28]), extent_of(yellow, frames[29]));
  EXPECT_NE(extent_of(yellow, frames[29]), extent_of(yellow, frames[30]));
  EXPECT_EQ(frames[57][407][320], yellow);
  for (const Picture& frame : frames) EXPECT_NEAR(count(yellow, frame), 1600, 81);
}

TEST(Surface, AMovingDotCanEraseOneThatWasJustDrawn) {
  // The same amplitude, once drawn on an empty screen and once reached by moving.
  const std::vector<Picture> frames = frames_of(brenvo0, "0 0");
  EXPECT_LT(count(yellow, frames[28]), count(yellow, frames[0]));
}

}  // namespace
}  // namespace tests
