/*
 * Probes hidden surfaces at chosen points. An object called with its parameters and a y gives a
 * section, which in turn gives the depth at an x; 0 is the background.
 */
#include "stereograms/depth_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tests {
namespace {

using namespace stereograms;

struct Sample {
  double x;
  double y;
  double depth;
};

void expect_depths(DepthObject object, const Parameters& p, const std::vector<Sample>& samples) {
  for (const auto [x, y, depth] : samples) {
    EXPECT_NEAR(object(p, y)(x), depth, 1e-9) << "at " << x << ", " << y;
  }
}

TEST(DepthObjects, BlockGlyphsStandUprightAndExcludeEdgesAndSeams) {
  const Parameters p = {.p1 = -10, .p3 = 0.5, .p4 = 0.5};
  // The glyphs are 80 apart, so the same points are tried on both.
  for (const double x : {0, 80}) {
    expect_depths(block_glyph_pair, p, {{x - 40, -50, -10}, {x - 40, 0, -10}, {x - 40, 50, -10}});
    // Upper left and lower right are raised but lower left is flat, which a glyph upside down or
    // mirrored would not satisfy.
    expect_depths(block_glyph_pair, p, {{x - 60, -30, -10}, {x - 20, 30, -10}, {x - 60, 30, 0}});
    // These points lie exactly on boundaries and must count as background.
    expect_depths(block_glyph_pair, p, {{x - 60, -40, 0}, {x - 70, 0, 0}, {x - 10, 0, 0}});
  }
}

TEST(DepthObjects, TheWordHasItsRingBandAndStem) {
  const Parameters p = {.p1 = -10, .p3 = 0.7, .p4 = 0.5};
  // Flat points on both sides of a raised one bound the stroke: at x = 0 it holds y = -30 but
  // neither -20 nor -40.
  expect_depths(word_relief, p, {{0, -30, -10}, {0, -20, 0}, {0, -40, 0}});
  expect_depths(word_relief, p, {{-50 / 0.7, 0, -10}, {-50 / 0.7, 13, 0}, {-58 / 0.7, -30, -10}});
  expect_depths(word_relief, p, {{50 / 0.7, 0, -10}, {35 / 0.7, -30, -10}, {35 / 0.7, 30, 0}});
}

TEST(DepthObjects, TheWavesHaveTheirCrestsAndTroughs) {
  // The expected depths fit 10 * sin(8 * angle): an angle of pi/16 gives sin(pi/2), a crest, and
  // three times that gives a trough. The point (1, tan(angle)) lies at that angle.
  const double wedge = std::numbers::pi / 16;
  expect_depths(sunburst, {.p1 = 10, .p2 = 8},
                {{5, 0, 0}, {1, std::tan(wedge), 10}, {1, std::tan(3 * wedge), -10}});
  // Each axis adds between 0 and 20 with a period of 50, so the peak at (25, 25) is 40 and no
  // depth is negative.
  expect_depths(egg_crate, {.p1 = 10, .p2 = 50},
                {{0, 0, 0}, {25, 0, 20}, {25, 25, 40}, {50, 50, 0}});
  // Depth follows the distance from the centre, with a trough at 0 and 45 and a crest halfway at
  // 22.5.
  expect_depths(ring_ripple, {.p1 = 10, .p2 = 45}, {{0, 0, -10}, {22.5, 0, 10}, {0, 45, -10}});
}

}  // namespace
}  // namespace tests
