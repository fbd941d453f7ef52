// The objects that the stereograms hide. Each gives its depth at the point (x, y) of the reference
// plane: x to the right, y downward, the depth positive away from the viewer.
#pragma once

namespace stereograms {

struct Parameters {
  double p0 = 0;  // base depth
  double p1 = 0;  // the depth that the user types: of the glyphs, or the factor on the wave
  double p2 = 0;  // the sunburst's number of wedge pairs; the period of the other waves
  double p3 = 0;  // scale from world x to glyph x
  double p4 = 0;  // scale from world y to glyph y, which points up
};

using DepthFunction = double (*)(const Parameters& p, double x, double y);

double block_glyph_pair(const Parameters& p, double x, double y);
double word_relief(const Parameters& p, double x, double y);
double sunburst(const Parameters& p, double x, double y);
double egg_crate(const Parameters& p, double x, double y);
double ring_ripple(const Parameters& p, double x, double y);

}  // namespace stereograms
