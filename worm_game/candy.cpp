/*
 * Places the candy by lot and, when it is hit, leaves an obstacle in its old place.
 */
#include "worm_game/candy.h"

#include <algorithm>

#include "platform/random.h"
#include "worm_game/screens.h"
#include "worm_game/tones.h"

namespace worm_game {
namespace {

void paint_square(const Game& game, int colour) {
  fill({game.cx, game.cy, game.cx + game.candy_size, game.cy + game.candy_size}, colour);
}

}  // namespace

// The largest r alone would reach span, so it is held one below.
int candy_offset(int r, int span) { return std::min(span * r / platform::largest_rand, span - 1); }

void choose_candy_position(Game& game) {
  game.cx = 1 + candy_offset(platform::rand(), 637 - game.candy_size);
  // At most 15 + 439 = 454, so the square ends at 478, just above the bottom wall.
  game.cy = 15 + candy_offset(platform::rand(), 464 - game.candy_size);
}

void candy(Game& game) {
  // Needs the old cx and cy, so it comes before the draw. The new candy is painted later and
  // covers the obstacle where they overlap.
  paint_square(game, game.candy_old_col);
  choose_candy_position(game);
  paint_square(game, game.candy_col);
  ++game.candy_counter;
  print_text(game);
  candy_sound();
}

}  // namespace worm_game
