/*
 * Starts the same game on a black or a white background.
 */
#include "worm_game/programs.h"

#include "platform/picture.h"
#include "worm_game/play.h"

namespace worm_game {

void quarnelb() { play(platform::black); }
void quarnelw() { play(platform::white); }

}  // namespace worm_game
