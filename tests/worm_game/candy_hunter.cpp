/*
 * Tells the game's screens apart by their red texts, and plans two turns that lead the worm from
 * its start, at (320, 240) heading right, to a shot at the candy.
 */
#include "tests/worm_game/candy_hunter.h"

#include <algorithm>

namespace tests {

using namespace platform;

GameScreen game_screen(const Picture& picture) {
  if (read_text(picture, {220, 200}, 20, red) == "Quarnel version 1.14") return GameScreen::title;
  // Tested before the field, whose heading stays visible above the result box.
  if (read_text(picture, {220, 250}, 15, red) == "New game (y/n)?") return GameScreen::result;
  if (read_text(picture, {20, 6}, 6, red) == "Candy:") return GameScreen::field;
  return GameScreen::other;
}

Hunt plan_hunt(const Picture& field) {
  const Area candy = extent_of(light_blue, field);
  const bool above = candy.top + 12 < 240;
  const bool to_the_left = candy.left < 320;
  // Early in the square, which leaves the keys time to arrive.
  const int row = above ? std::min(candy.bottom - 2, 239) : std::max(candy.top + 2, 241);
  // s turns left and l turns right. On the way up a left turn leads left, but on the way down it
  // leads right, hence the comparison.
  return {.first_keys = above ? "s" : "l",
          .candy_row = {.top = row, .bottom = row},
          .second_keys = above == to_the_left ? "s " : "l "};
}

std::string result_text(const Picture& picture) {
  std::string text;
  for (const int y : {190, 210, 230, 250}) text += read_text(picture, {220, y}, 23, red) + '\n';
  return text;
}

}  // namespace tests
