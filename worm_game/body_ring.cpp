/*
 * Keeps the worm's pixels in a ring of slots. Within a step, erase_tail must run before store_head
 * overwrites the slot, and advance_ring comes last.
 */
#include "worm_game/body_ring.h"

#include <algorithm>

#include "platform/screen.h"

namespace worm_game {

void erase_tail(const Game& game) {
  const int x = game.xv[game.d];
  const int y = game.yv[game.d];
  if (x != 0 && y != 0) platform::putpixel(x, y, game.background_col);
}

void store_head(Game& game) {
  game.xv[game.d] = static_cast<std::int16_t>(game.x);
  game.yv[game.d] = static_cast<std::int16_t>(game.y);
}

bool advance_ring(Game& game) {
  if (++game.d < game.n) return false;
  game.d = 1;
  // 10 grows to 12, while 9500 would give 10451 and is held at 10001, so d stays within the
  // arrays.
  game.n = std::min(game.n + game.n / 10 + 1, ring_slots + 1);
  return true;
}

}  // namespace worm_game
