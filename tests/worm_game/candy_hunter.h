// A player who sees only the picture, and so can play on the scripted host and in a real window.
#pragma once

#include <string>

#include "tests/support/pictures.h"

namespace tests {

enum class GameScreen { other, title, field, result };

GameScreen game_screen(const Picture& picture);

// The way to the first candy: turn toward its row, and on that row turn toward it and fire.
struct Hunt {
  std::string first_keys;
  Area candy_row;
  std::string second_keys;
};

Hunt plan_hunt(const Picture& field);

// The four lines in the result box.
std::string result_text(const Picture& picture);

}  // namespace tests
