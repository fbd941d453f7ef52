/*
 * Draws pixels, lines and text in a window and then examines the screen, which can still be read
 * after the program has ended. Lines are compared as lists of white pixels in reading order, so
 * two lines are equal only if they cover the same points.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/pictures.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;

TEST(Screen, ReadsBackTheLowFourBitsAndDropsWhatIsOffIt) {
  run_in_window([] {
    putpixel(639, 479, 16 + red);
    // The low four bits of -1 are 15, which is white.
    putpixel(0, 0, -1);
    // 65536 would become column 0 if it were cut to 16 bits; the count of black pixels below would
    // notice that.
    for (const auto [x, y] : {Point{-1, 5}, {640, 5}, {5, -1}, {5, 480}, {65536, 5}}) {
      putpixel(x, y, green);
      EXPECT_EQ(getpixel(x, y), 0);
    }
  });
  EXPECT_EQ(getpixel(639, 479), red);
  EXPECT_EQ(getpixel(0, 0), white);
  EXPECT_EQ(count(black, drawn()), 640 * 480 - 2);
}

std::vector<Point> line_pixels(Point from, Point to) {
  run_in_window([&] { line(from.x, from.y, to.x, to.y); });
  return pixels_of(white, drawn());
}

TEST(Screen, ALineIsThinAndStraightAndTheSameFromEitherEnd) {
  const Point from = {300, 200};
  for (const auto [dx, dy] : {Point{0, 0}, {9, 0}, {0, -9}, {7, 7}, {-40, 10}, {13, -90}, {2, 1}}) {
    const Point to = {from.x + dx, from.y + dy};
    SCOPED_TRACE(to);
    const std::vector<Point> pixels = line_pixels(from, to);
    // A thin line has one pixel for each step along its longer axis, plus the starting one.
    const int run = std::max(std::abs(dx), std::abs(dy));
    EXPECT_EQ(pixels.size(), run + 1);
    EXPECT_EQ(getpixel(from.x, from.y), white);
    EXPECT_EQ(getpixel(to.x, to.y), white);
    for (const auto [x, y] : pixels) {
      // The cross product divided by `run` is the distance from the true line along the shorter
      // axis, so this allows half a pixel. For {2, 1} the middle pixel may be (1, 0) or (1, 1), as
      // both give 2 <= 2; the check below demands the same choice from either end.
      EXPECT_LE(2 * std::abs((x - from.x) * dy - (y - from.y) * dx), run);
    }
    EXPECT_EQ(pixels, line_pixels(to, from));
  }
}

// The second line is the first moved by (-200, -170), so part of it is off the screen. Rounding
// afresh from the point where it enters would shift some pixels.
TEST(Screen, ClippingDoesNotMoveALinesPixels) {
  std::vector<Point> shifted;
  for (const auto [x, y] : line_pixels({10, 20}, {600, 411})) {
    if (x >= 200 && y >= 170) shifted.push_back({x - 200, y - 170});
  }
  EXPECT_EQ(line_pixels({-190, -150}, {400, 241}), shifted);

  // The ends are 65535 apart on both axes, and the product of two such differences does not fit in
  // 32 bits.
  const std::vector<Point> diagonal = line_pixels({-32768, -32768}, {32767, 32767});
  EXPECT_EQ(diagonal, line_pixels({0, 0}, {479, 479}));
}

// The rounds cover ' ' to 'O' and 'O' to '~'. Two characters with the same glyph would both be
// read back as the earlier one, and the text would differ.
TEST(Screen, EveryPrintableCharacterHasItsOwnGlyphAndLeavesTheBackground) {
  for (const char first : {' ', 'O'}) {
    std::string text;
    for (int i = 0; i < 48; ++i) text += static_cast<char>(first + i);
    run_in_window([&] {
      putpixel(3, 3, green);
      outtextxy(0, 0, " \n\xFF");
      outtextxy(10, 20, text);
    });
    EXPECT_EQ(read_text(drawn(), {10, 20}, 48, white), text);
    EXPECT_EQ(getpixel(3, 3), green);
    // The text starts at row 20, so any white above it would come from the blank, the newline or
    // the \xFF.
    EXPECT_EQ(count(white, drawn(), {.bottom = 19}), 0);
  }
}

}  // namespace
}  // namespace tests
