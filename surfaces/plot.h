// The skeleton of the surface plotters.
#pragma once

#include <string>

#include "surfaces/heights.h"
#include "surfaces/swings.h"

namespace surfaces {

// Asks for the view, then swings the surface as a cloud of 41 x 41 dots until a key is pressed.
void plot(const std::string& title, const Swing& swing, Height height);

}  // namespace surfaces
