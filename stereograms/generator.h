// The generator behind all the stereograms.
#pragma once

#include <string>

#include "stereograms/depth_objects.h"

namespace stereograms {

// Asks for two colours and the depth p1, draws the object as a single-image random-dot stereogram
// for parallel viewing, and waits for a key.
void stereogram(DepthObject object, Parameters parameters, const std::string& suggested_depth);

}  // namespace stereograms
