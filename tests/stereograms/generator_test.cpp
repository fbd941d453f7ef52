/*
 * Runs the stereogram programs on scripted answers and examines the dots they leave. Some cases
 * replay the random numbers to know where the seeds must fall; others work back from the spacing
 * of the dots to the hidden surface. The geometry is written out here a second time, so the
 * generator is not checked against its own formulas.
 */
#include "stereograms/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "stereograms/programs.h"
#include "stereograms/ran2.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;
using namespace stereograms;

constexpr double pixels_per_unit = 479.0 / 181;

// Blue dots on white, unless the seeds' black shows.
Picture picture_of(void (*program)(), const std::string& depth) {
  // The answers are background 15 (white), dots 1 (blue) and the depth. The picture is the one on
  // show when the program first waits for a key.
  return run(program, {.answers = "15 1 " + depth}).at_waits.at(0);
}

TEST(Stereogram, AsksItsQuestionsAndEndsOnAKey) {
  for (const auto& [program, suggested] : {std::pair{&pelvad02, "-10.0"}, {pelvad11, "10.0"}}) {
    const Outcome outcome = run(program, {.answers = "15 0 0", .at_waits = "x"});
    EXPECT_EQ(outcome.output, std::string("Random dot sterogram\n\n"
                                          "Input background colour (0-15) (15): "
                                          "Input dot colour (0-15) (0): "
                                          "Input depth of 3D object (") +
                                  suggested + "): ");
    EXPECT_TRUE(outcome.ended_itself);
  }
}

// So slow that the window is attended to after every seed.
Section slow_glyph_pair(const Parameters& p, double y) {
  stall(20ms);
  return block_glyph_pair(p, y);
}

TEST(Stereogram, TheFirstSeedIsBlackAndHasItsKnownPartners) {
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"-10", {38, 102, 161, 221, 284, 344, 471}}, {"0", {26, 90, 153, 217, 280, 344, 471}}};
  // At depth 0 the partners are about 63.5 columns apart, as from 407 to 344 and 471. At -10 some
  // gaps shrink to about 60, where the chain meets the glyphs.
  for (const auto& [depth, columns] : cases) {
    // The window closes at once, but this is noticed only after a seed, so exactly one seed and
    // its chain are drawn.
    run([] { stereogram(slow_glyph_pair, {.p3 = 0.5, .p4 = 0.5}, ""); },
        {.answers = "15 1 " + depth, .close_at = 0s});
    std::vector<Point> partners;
    for (const int x : columns) partners.push_back({x, 142});
    EXPECT_EQ(pixels_of(blue, drawn()), partners);
    EXPECT_EQ(pixels_of(black, drawn(), {.right = 479}), (std::vector<Point>{{407, 142}}));
    // Only the left 480 columns get the background colour.
    EXPECT_EQ(count(black, drawn(), {.left = 480}), 160 * 480);
  }
}

TEST(Stereogram, HasExactly6109SeedsAndADoubleColumnZero) {
  // Must start as the programs do, or the replayed positions would not match theirs.
  RandomState random = {.idum = -4};
  // The first number, 0.8489, gives 407.6 and so column 407; the second, 0.2959, gives row 142.
  // Results run from 1 to 479, so no seed falls on column 0.
  const auto next_pixel = [&] { return static_cast<int>((ran2(random) - 0.5) * 479 + 240.5); };
  const Picture picture = picture_of(pelvad01, "0");
  for (int seed = 1; seed <= 6110; ++seed) {
    // The column must be taken before the row, as both come from one sequence.
    const int x = next_pixel();
    const int y = next_pixel();
    // The position after the last seed must still be white, which fixes the count from above as
    // well.
    ASSERT_EQ(picture[y][x] != white, seed <= 6109) << seed;
  }
  const double usual = count(blue, picture, {1, 0, 40, 479}) / 40.0;
  EXPECT_NEAR(count(blue, picture, {.right = 0}) / usual, 2, 0.4);
}

// The share of the dots that have a partner just where a viewer needs one to see this surface,
// found by following the left eye's ray until it passes behind the surface.
double share_that_fuses(const Picture& picture, DepthObject object, const Parameters& p) {
  // The eyes are 70 apart, the picture is 200 away and the reference plane about 304.3; depths are
  // measured from that plane.
  constexpr double to_reference = 200 + 2400.0 / 23;
  int dots = 0;
  int partnered = 0;
  // The area keeps partners inside the drawn part: even at depth 40 a partner is about 78 columns
  // to the right, so column 380 leads to 458.
  for (const auto [column, row] : pixels_of(blue, picture, {20, 200, 380, 330})) {
    // Column 240 is straight ahead, at x = 0.
    const double xl = (column - 240) / pixels_per_unit;
    const double y = (row - 240) / pixels_per_unit * to_reference / 200;
    const Section f = object(p, y);
    // Starts 12 in front of the reference plane, nearer than any surface tried here, whose depths
    // go down to -10. From there the ray advances by 0.5 until it is no longer in front.
    double distance = to_reference - 12;
    while (distance - to_reference < f(-35 + (xl + 35) * distance / 200)) distance += 0.5;
    // By similar triangles the two eyes' rays to a point cross the picture 70 * (1 - 200 /
    // distance) apart. On the reference plane that is 24 units, or 63.5 pixels.
    const auto partner = std::lround(column + 70 * (1 - 200 / distance) * pixels_per_unit);
    const auto& pixels = picture[row];
    ++dots;
    // A neighbouring column counts too, as both ends were rounded to whole pixels.
    partnered +=
        pixels[partner - 1] != white || pixels[partner] != white || pixels[partner + 1] != white;
  }
  return static_cast<double>(partnered) / dots;
}

TEST(Stereogram, EachProgramsDotsFuseIntoItsOwnObjectAndNoOther) {
  const struct {
    void (*program)();
    DepthObject object;
    Parameters p;
  } cases[] = {{pelvad01, block_glyph_pair, {.p1 = -10, .p3 = 0.5, .p4 = 0.5}},
               {pelvad02, word_relief, {.p1 = -10, .p3 = 0.7, .p4 = 0.5}},
               {pelvad15, sunburst, {.p1 = 10, .p2 = 8}},
               {pelvad14, egg_crate, {.p1 = 10, .p2 = 50}},
               {pelvad11, ring_ripple, {.p1 = 10, .p2 = 45}}};
  for (const auto& hidden : cases) {
    const Picture picture = picture_of(hidden.program, std::to_string(hidden.p.p1));
    // Each picture is tried against all five surfaces. Both loops need references, since the check
    // tells the right one by its address.
    for (const auto& guess : cases) {
      const double share = share_that_fuses(picture, guess.object, guess.p);
      EXPECT_EQ(share > 0.92, &guess == &hidden) << &hidden - cases << ' ' << share;
    }
  }
}

// Knows nothing of the object: it takes the commonest spacing of the dots that start in the area.
double recovered_depth(const Picture& picture, const Area& area) {
  // Counts are indexed by the spacing itself; entries below 40 stay 0.
  std::array<int, 90> pairs{};
  for (const auto [x, y] : pixels_of(blue, picture, area)) {
    for (int spacing = 40; spacing < 90; ++spacing) {
      pairs[spacing] += picture[y][x + spacing] != white;
    }
  }
  const auto spacing = static_cast<double>(std::ranges::max_element(pairs) - pairs.begin());
  // Solves the spacing formula above for the distance. A spacing of 50 gives 273.9, a depth of
  // -30.4; near depth 0 one pixel is worth about 2.5, hence the tolerance of 2.
  return 200 / (1 - spacing / pixels_per_unit / 70) - (200 + 2400.0 / 23);
}

TEST(Stereogram, TheTypedDepthCanBeRecoveredFromTheSpacingOfTheDots) {
  const Picture picture = picture_of(pelvad01, "-30");
  EXPECT_NEAR(recovered_depth(picture, {110, 138, 170, 168}), -30, 2);  // the first top bar
  EXPECT_NEAR(recovered_depth(picture, {110, 20, 170, 60}), 0, 2);      // above it
}

// A chain without an end would keep the program from reaching its key wait. Over 10'000 dots from
// 6109 seeds show that chains still grow beyond a single dot on average.
TEST(Stereogram, EndlessChainsAreStopped) {
  const std::pair<void (*)(), const char*> cases[] = {
      {pelvad14, "20"},  {pelvad15, "30"},  {pelvad11, "30"}, {pelvad11, "-25"},
      {pelvad02, "-80"}, {pelvad01, "-95"}, {pelvad14, "-29"}};
  for (const auto& [program, depth] : cases) {
    EXPECT_GT(count(blue, picture_of(program, depth)), 10'000) << depth;
  }
}

TEST(Stereogram, IsShownAndCanBeClosedWhileItIsDrawn) {
  // A set, so showing an unchanged picture again adds nothing.
  std::set<int> dots_seen;
  const Outcome outcome =
      run([] { stereogram(slow_glyph_pair, {}, ""); },
          {.answers = "15 1 0", .close_at = 200ms, .on_show = [&](const Picture& picture) {
             dots_seen.insert(count(blue, picture));
           }});
  EXPECT_GE(dots_seen.size(), 10);
  // Closing at 0.2 seconds leaves time for about two more seeds of 20 ms.
  EXPECT_LT(outcome.seconds, 0.25);
}

}  // namespace
}  // namespace tests
