#pragma once

#include "worm_game/game.h"

namespace worm_game {

// Fires a dotted beam along the heading. It collects every candy that a dot lands on, and leaves a
// lane of background through whatever it crossed.
void laser(Game& game);

}  // namespace worm_game
