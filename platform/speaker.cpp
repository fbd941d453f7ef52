#include "platform/speaker.h"

#include "platform/host.h"
#include "platform/screen.h"

namespace platform {

void sound(int hertz) {
  // The first tone opens the audio device, and the picture should not have to wait for that.
  show_screen();
  host::play(hertz);
}

void nosound() { host::play(0); }

}  // namespace platform
