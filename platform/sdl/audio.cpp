#include "platform/sdl/audio.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform::sdl {
namespace {

// Discards standard error while it lives. On a machine without a sound card the sound libraries
// print a page of complaints, though nothing is wrong.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStandardError() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = dup(STDERR_FILENO);
};

void fill_block(void* wave, Uint8* block, int bytes) {
  render(*static_cast<SquareWave*>(wave),
         {reinterpret_cast<std::int16_t*>(block), bytes / sizeof(std::int16_t)});
}

}  // namespace

Audio::Audio() {
  const MutedStandardError while_opening;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec format{};
  format.freq = sample_rate;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  format.samples = samples_per_block;
  format.callback = fill_block;
  format.userdata = &wave_;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

Audio::~Audio() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void Audio::play(int hertz) {
  if (!device_) return;
  const host::Duration time = host::now();
  SDL_LockAudioDevice(device_);
  change_tone(wave_, hertz, time);
  SDL_UnlockAudioDevice(device_);
}

}  // namespace platform::sdl
