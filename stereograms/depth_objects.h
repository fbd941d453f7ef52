// The objects that the stereograms hide, as depths over the reference plane: x to the right,
// y downward, the depth positive away from the viewer.
#pragma once

#include <functional>

namespace stereograms {

struct Parameters {
  double p0 = 0;  // base depth
  double p1 = 0;  // the depth that the user types: of the glyphs, or the factor on the wave
  double p2 = 0;  // the sunburst's number of wedge pairs; the period of the other waves
  double p3 = 0;  // scale from world x to glyph x
  double p4 = 0;  // scale from world y to glyph y, which points up
};

// The cut through an object at one y: its depth at each x. The generator samples a cut hundreds of
// times, so whatever depends on y alone is worked out once, beforehand.
using Section = std::function<double(double x)>;

using DepthObject = Section (*)(const Parameters& p, double y);

Section block_glyph_pair(const Parameters& p, double y);
Section word_relief(const Parameters& p, double y);
Section sunburst(const Parameters& p, double y);
Section egg_crate(const Parameters& p, double y);
Section ring_ripple(const Parameters& p, double y);

}  // namespace stereograms
