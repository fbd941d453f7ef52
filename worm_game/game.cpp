/*
 * Builds a new game whose first square depends on the generator's state, so any seeding has to
 * come before init.
 */
#include "worm_game/game.h"

#include "worm_game/candy.h"

namespace worm_game {

Game init(int background_col) {
  Game game = {.background_col = background_col};
  choose_candy_position(game);
  return game;
}

}  // namespace worm_game
