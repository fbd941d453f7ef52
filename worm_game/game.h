// The state of one game. The rest of it is on the screen: walls, obstacles and the worm's own body
// are simply pixels that differ from the background.
#pragma once

#include <array>
#include <cstdint>

#include "platform/picture.h"
#include "platform/random.h"

namespace worm_game {

constexpr int ring_slots = 10000;

struct Game {
  int x = 320;  // the head
  int y = 240;
  int x1 = 1;  // the heading: one of the two is 0, the other 1 or -1
  int y1 = 0;

  // The body ring: a pixel of the worm in each of the slots 1 to n - 1, or 0 in one not yet used.
  std::array<std::int16_t, ring_slots + 1> xv{};
  std::array<std::int16_t, ring_slots + 1> yv{};
  int d = 1;  // the slot for the next head, which holds the tail until then
  int n = 2;  // on reaching it, d returns to 1

  int cx = 0;  // the candy's top left corner
  int cy = 0;
  int candy_size = 24;  // from there to the opposite corner

  int candy_counter = -1;  // placing the first candy brings it to 0
  int shot_counter = 0;
  int distance_counter = 0;
  double skill = 0;  // worked out when the game is over

  int background_col = platform::black;
  int laser_col = platform::red;
  int border_col = platform::magenta;
  int worm_col = platform::red;
  int candy_col = platform::light_blue;
  int candy_old_col = platform::green;  // obstacles
  int text_col = platform::red;

  int ls = 4;            // spacing of the laser's dots, and their margin at the walls
  int step_delay = 8;    // milliseconds
  int laser_delay = 16;  // milliseconds
  double rrr = 1.0 / platform::largest_rand;  // scales rand to the range from 0 to 1
};

// A new game, with the place of its first obstacle already drawn by lot.
Game init(int background_col);

}  // namespace worm_game
