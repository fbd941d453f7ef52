/*
 * Fires a beam of spaced dots from the pixel before the head toward the wall, collects candy on
 * the way and then erases the whole lane.
 */
#include "worm_game/laser.h"

#include <optional>

#include "platform/pacing.h"
#include "platform/screen.h"
#include "worm_game/candy.h"
#include "worm_game/screens.h"
#include "worm_game/tones.h"

namespace worm_game {
namespace {

using namespace platform;

struct Dot {
  int x;
  int y;
};

// Only the wall ahead limits the beam, so one can be fired along a wall.
bool within_reach(const Game& game, Dot dot) {
  if (game.x1 > 0) return dot.x <= 638 - game.ls;
  if (game.x1 < 0) return dot.x >= game.ls + 1;
  if (game.y1 > 0) return dot.y <= 478 - game.ls;
  return dot.y >= game.ls + 14;
}

Dot ahead(const Game& game, Dot from, int distance) {
  return {from.x + game.x1 * distance, from.y + game.y1 * distance};
}

}  // namespace

void laser(Game& game) {
  ++game.shot_counter;
  print_text(game);

  const Dot first = ahead(game, {game.x, game.y}, 1);
  std::optional<Dot> last;
  for (Dot dot = first; within_reach(game, dot); dot = ahead(game, dot, game.ls)) {
    // The screen is read afresh for each dot, so a new candy further along is hit too. candy
    // repaints the square and would cover the dot if it came later.
    if (getpixel(dot.x, dot.y) == game.candy_col) candy(game);
    putpixel(dot.x, dot.y, game.laser_col);
    last = dot;
  }
  delay(game.laser_delay);

  setcolor(game.background_col);
  // The line also clears the gaps between the dots, obstacles included, but spares the head. last
  // is empty if the wall is too near for a single dot.
  if (last) line(last->x, last->y, first.x, first.y);
  laser_sound(game);
}

}  // namespace worm_game
