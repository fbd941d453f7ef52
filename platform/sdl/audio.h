// The audio device, playing one square wave. If none can be opened, it plays nothing.
#pragma once

#include <SDL.h>

#include "platform/square_wave.h"

namespace platform::sdl {

class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  void play(int hertz);

 private:
  SquareWave wave_;  // shared with SDL's audio thread
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform::sdl
