// The candy square, and the obstacles that it leaves behind.
#pragma once

#include "worm_game/game.h"

namespace worm_game {

// Scales a result of rand to the range from 0 to span - 1.
int candy_offset(int r, int span);

// Draws cx and then cy by lot, regardless of what lies there.
void choose_candy_position(Game& game);

// Turns the candy into an obstacle, places a new one and counts a point.
void candy(Game& game);

}  // namespace worm_game
