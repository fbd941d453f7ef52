// The host that users get.

#include "platform/host.h"

#include <SDL.h>

#include <ctime>
#include <memory>
#include <thread>

#include "platform/sdl/audio.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/window.h"

namespace platform::host {
namespace {

// The window must come first: its constructor starts SDL's video, on which listen_for_keys
// depends. Destruction runs backwards, so audio closes before the window.
struct Devices {
  explicit Devices(const std::string& title) : window(title) { sdl::listen_for_keys(); }

  sdl::Window window;
  sdl::KeyContext keys;
  std::optional<sdl::Audio> audio;  // opened by the first tone
};

std::unique_ptr<Devices> devices;

bool calls_for_repaint(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

}  // namespace

void open(const std::string& title) { devices = std::make_unique<Devices>(title); }

// Does nothing when nothing is open, so closegraph may run again as run_program ends.
void close() { devices.reset(); }

void show(const Picture& picture) { devices->window.show(picture); }

// Drops events that give no key until one does or the queue is empty, without waiting for more.
std::optional<Key> take_key() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) throw WindowClosed{};
    if (calls_for_repaint(event)) devices->window.repaint();
    if (const auto key = sdl::translate_key(devices->keys, event)) return key;
  }
  return std::nullopt;
}

void play(int hertz) {
  // Stays set even if no device could be opened, so that is not tried again until the window is
  // reopened.
  if (!devices->audio) devices->audio.emplace();
  devices->audio->play(hertz);
}

Duration now() { return std::chrono::steady_clock::now().time_since_epoch(); }

std::int64_t seconds_since_1970() { return std::time(nullptr); }

void sleep(Duration length) { std::this_thread::sleep_for(length); }

// The null leaves the event in the queue for take_key.
void sleep_until_event() { SDL_WaitEvent(nullptr); }

}  // namespace platform::host
