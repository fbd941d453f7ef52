/*
 * Plays a sequence by starting each pitch and waiting it out before the next. The speaker is
 * silenced once, after the last pitch.
 */
#include "worm_game/tones.h"

#include <initializer_list>

#include "platform/pacing.h"
#include "platform/speaker.h"

namespace worm_game {
namespace {

void play_tones(std::initializer_list<int> pitches, int milliseconds_each) {
  for (const int hertz : pitches) {
    platform::sound(hertz);
    platform::delay(milliseconds_each);
  }
  platform::nosound();
}

}  // namespace

// Three pitches of 75 milliseconds hold the game for 225.
void start_sound() { play_tones({500, 1000, 1500}, 75); }
void candy_sound() { play_tones({1000}, 50); }
void laser_sound(const Game& game) { play_tones({2000}, 2 * game.laser_delay); }
void hit_sound() { play_tones({300, 200, 100}, 100); }

}  // namespace worm_game
