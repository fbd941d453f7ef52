/*
 * Runs the game: play opens the graphics, then builds a fresh Game for each round until the player
 * answers n. Within a round, step moves the head pixel by pixel until it reports a collision, and
 * hit then shows the result. The screen itself serves as the collision map, so the order of
 * erasing, testing and drawing matters.
 */
#include "worm_game/play.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "worm_game/body_ring.h"
#include "worm_game/candy.h"
#include "worm_game/laser.h"
#include "worm_game/screens.h"
#include "worm_game/tones.h"

namespace worm_game {
namespace {

using namespace platform;

constexpr double jump_chance = 0.002;  // at every tenth slot of the body ring

void set_heading(Game& game, int x1, int y1) {
  game.x1 = x1;
  game.y1 = y1;
}

// Rows grow downwards, so a worm heading right, (1, 0), turns left to (0, -1), which is up.
void turn_left(Game& game) { set_heading(game, game.y1, -game.x1); }
void turn_right(Game& game) { set_heading(game, -game.y1, game.x1); }

void obey(Game& game, int key) {
  if (key == ' ') laser(game);
  if (key == 's') turn_left(game);
  if (key == 'l') turn_right(game);
}

void let_candy_jump(Game& game) {
  if (game.d % 10 == 0 && platform::rand() * game.rrr < jump_chance) {
    --game.candy_counter;  // candy counts a point, and a jump earns none
    candy(game);
  }
}

double running_skill(const Game& game) {
  // A game without a shot scores 0, which also keeps the divisor below from being zero.
  if (game.distance_counter == 0 || game.shot_counter == 0) return 0;
  const double t = game.candy_counter;
  // Ten candies over 500 pixels with 5 shots give 15 * 1000 / 2500 = 6. The cast makes the divisor
  // a double, so a long game cannot overflow int.
  return (((15 * t) * t) * t) / (static_cast<double>(game.distance_counter) * game.shot_counter);
}

bool wants_new_game(const Game& game) {
  show_new_game_prompt(game);
  int key = 0;
  while (key != 'y' && key != 'n') key = getch();
  return key == 'y';
}

void play_one_game(Game& game) {
  empty(game);
  start(game);
  getch();

  empty(game);
  border(game);
  candy(game);
  store_head(game);
  getch();

  while (step(game)) delay(game.step_delay);
  hit(game);
}

}  // namespace

bool step(Game& game) {
  if (kbhit()) obey(game, getch());
  game.x += game.x1;
  game.y += game.y1;

  // Erase before testing, so the head may enter the pixel that the tail leaves.
  erase_tail(game);
  store_head(game);
  if (advance_ring(game)) print_text(game);
  let_candy_jump(game);

  // Tested before the head is drawn, or its own pixel would count as an obstacle.
  if (getpixel(game.x, game.y) != game.background_col) return false;
  putpixel(game.x, game.y, game.worm_col);
  ++game.distance_counter;
  return true;
}

void hit(Game& game) {
  print_text(game);
  game.skill = running_skill(game);
  show_result(game);
  hit_sound();
}

void play(int background_col) {
  clrscr();
  initgraph();
  platform::srand(platform::time());
  Game game;
  do {
    game = init(background_col);
    play_one_game(game);
  } while (wants_new_game(game));
  closegraph();
}

}  // namespace worm_game
