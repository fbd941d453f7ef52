// The flow of the game, from the title screen to the last answer.
#pragma once

#include "worm_game/game.h"

namespace worm_game {

// Plays game after game until the player declines another.
void play(int background_col);

// Takes one key at the most and moves the worm by a pixel. False if the head ran into something.
bool step(Game& game);

// Ends a game: works out the skill and shows the result.
void hit(Game& game);

}  // namespace worm_game
