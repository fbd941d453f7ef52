// The worm's body. It grows with the distance travelled, never with the candy.
#pragma once

#include "worm_game/game.h"

namespace worm_game {

// Erases the oldest pixel, unless the worm is growing.
void erase_tail(const Game& game);

// Puts the head in the slot that the tail has left.
void store_head(Game& game);

// Moves on to the next slot. True if the ring wrapped, which opens about a tenth more slots.
bool advance_ring(Game& game);

}  // namespace worm_game
