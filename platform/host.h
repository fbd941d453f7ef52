// The lower floor: all that the platform needs of the machine. The linker chooses who provides it,
// sdl/ for users and a scripted host for the tests. Programs never call it themselves.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/picture.h"

namespace platform::host {

using Duration = std::chrono::nanoseconds;

struct Key {
  std::uint8_t character = 0;  // 0 for an arrow, function or navigation key
  std::uint8_t scan_code = 0;  // tells those apart
};

// Thrown through the program when the user closes its window.
struct WindowClosed {};

// Opens a black window, or throws std::runtime_error with a message for the user.
void open(const std::string& title);

// Closes the window and the speaker, if they are open.
void close();

// Puts the picture in the window. Cheap when little has changed.
void show(const Picture& picture);

// The oldest key not yet taken. Also attends to the window, and so may throw WindowClosed.
std::optional<Key> take_key();

// Sounds a tone until the next call; 0 is silence.
void play(int hertz);

// A clock that never jumps, counted from an arbitrary moment.
Duration now();

std::int64_t seconds_since_1970();

void sleep(Duration length);

// Sleeps until take_key has something to do.
void sleep_until_event();

}  // namespace platform::host
