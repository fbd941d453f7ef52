// The speaker: one square-wave tone at a time. Without an audio device it stays silent.
#pragma once

namespace platform {

// Starts a tone, or changes the pitch of the one that sounds.
void sound(int hertz);

void nosound();

}  // namespace platform
