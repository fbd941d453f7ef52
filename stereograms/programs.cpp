/*
 * Each program passes one depth object, the parameters it sets itself and a suggested depth to the
 * shared generator, which does all the asking and drawing.
 */
#include "stereograms/programs.h"

#include "stereograms/depth_objects.h"
#include "stereograms/generator.h"

namespace stereograms {

void pelvad01() { stereogram(block_glyph_pair, {.p3 = 0.5, .p4 = 0.5}, "-10.0"); }
void pelvad02() { stereogram(word_relief, {.p3 = 0.7, .p4 = 0.5}, "-10.0"); }
void pelvad15() { stereogram(sunburst, {.p2 = 8}, "10.0"); }
void pelvad14() { stereogram(egg_crate, {.p2 = 50}, "10.0"); }
void pelvad11() { stereogram(ring_ripple, {.p2 = 45}, "10.0"); }

}  // namespace stereograms
