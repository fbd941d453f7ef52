/*
 * Draws the boxes and texts at fixed pixel positions, in the colours held by Game. The result box
 * is filled before it is framed, because the fill covers the edges too. Both fill and frame change
 * the current drawing colour, so the functions set the text colour after them.
 */
#include "worm_game/screens.h"

#include <array>
#include <cstdio>

#include "platform/screen.h"
#include "worm_game/tones.h"

namespace worm_game {
namespace {

using namespace platform;

constexpr Box whole_screen = {0, 0, 639, 479};
// Stays one pixel inside the outer walls and ends just above the separator at row 15, so clearing
// it on every redraw leaves those lines whole.
constexpr Box status_line = {1, 1, 638, 14};
constexpr Box title_box = {210, 190, 419, 259};
constexpr Box result_box = {210, 180, 419, 269};
constexpr int separator_row = 15;
constexpr int status_text_row = 6;
constexpr int box_text_column = 220;

void frame(const Game& game, const Box& box) {
  setcolor(game.border_col);
  outline(box.left, box.top, box.right, box.bottom);
}

// The format must match the type of the number, %d for int and %f for double, as snprintf does not
// convert between them. Text beyond 79 characters is cut off.
void write_number(int x, int y, const char* format, auto number) {
  std::array<char, 80> text{};
  std::snprintf(text.data(), text.size(), format, number);
  outtextxy(x, y, text.data());
}

void start_border(const Game& game) {
  frame(game, title_box);
  frame(game, whole_screen);
}

void text_empty(const Game& game) { fill(status_line, game.background_col); }
void hit_empty(const Game& game) { fill(result_box, game.background_col); }
void hit_border(const Game& game) { frame(game, result_box); }

}  // namespace

void fill(const Box& box, int colour) {
  setcolor(colour);
  fill_rectangle(box.left, box.top, box.right, box.bottom);
}

void empty(const Game& game) { fill(whole_screen, game.background_col); }

void start(const Game& game) {
  start_border(game);
  setcolor(game.text_col);
  outtextxy(box_text_column, 200, "Quarnel version 1.14");
  outtextxy(box_text_column, 220, "Steer with s and l");
  outtextxy(box_text_column, 240, "Laser with space");
  start_sound();
}

void border(const Game& game) {
  print_text(game);
  frame(game, whole_screen);
  setcolor(game.border_col);
  line(whole_screen.left, separator_row, whole_screen.right, separator_row);
}

void print_text(const Game& game) {
  text_empty(game);
  setcolor(game.text_col);
  write_number(20, status_text_row, "Candy: %8d", game.candy_counter);
  write_number(220, status_text_row, "Shots: %8d", game.shot_counter);
  write_number(420, status_text_row, "Distance: %8d", game.distance_counter);
}

void show_result(const Game& game) {
  hit_empty(game);
  hit_border(game);
  setcolor(game.text_col);
  write_number(box_text_column, 190, "Candy points:    %6d", game.candy_counter);
  write_number(box_text_column, 210, "Distance points: %6d", game.distance_counter);
  write_number(box_text_column, 230, "Running skill:   %6.2f", game.skill);
}

void show_new_game_prompt(const Game& game) {
  setcolor(game.text_col);
  // Row 250 lies inside the result box, rows 180 to 269, below the skill at 230. show_result must
  // therefore come first, or its fill would wipe the question.
  outtextxy(box_text_column, 250, "New game (y/n)?");
}

}  // namespace worm_game
