// The four tone sequences. The game stands still while one plays.
#pragma once

#include "worm_game/game.h"

namespace worm_game {

void start_sound();
void candy_sound();
void laser_sound(const Game& game);
void hit_sound();

}  // namespace worm_game
