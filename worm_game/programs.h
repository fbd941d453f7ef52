#pragma once

namespace worm_game {

void quarnelb();
void quarnelw();

}  // namespace worm_game
