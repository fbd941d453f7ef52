// All that is drawn apart from worm, candy and beam.
#pragma once

#include "worm_game/game.h"

namespace worm_game {

// All four edges are part of it.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

void fill(const Box& box, int colour);

// Clears the whole screen.
void empty(const Game& game);

// The title screen, with its tones.
void start(const Game& game);

// The status line and the walls of the field.
void border(const Game& game);

// Redraws the status line. Between calls, the distance that it shows lags behind.
void print_text(const Game& game);

// The box with the points and the skill.
void show_result(const Game& game);

// Adds the question to that box.
void show_new_game_prompt(const Game& game);

}  // namespace worm_game
