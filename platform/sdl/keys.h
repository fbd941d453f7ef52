// Turns SDL's keyboard events into the keys of a PC.
#pragma once

#include <SDL.h>

#include <bitset>
#include <optional>

#include "platform/host.h"

namespace platform::sdl {

// A press arrives as several events; this is what the later ones need to know of the earlier.
struct KeyContext {
  Uint16 modifiers = KMOD_NONE;
  std::bitset<256> held_on_arrival;  // by X11 key code: down since before the window had the keys
  bool left_over = false;            // the press is only a repeat of one of those
};

// Asks SDL for the events that translate_key needs.
void listen_for_keys();

// The key that the event stands for, if any. It must be given every event.
std::optional<host::Key> translate_key(KeyContext& context, const SDL_Event& event);

}  // namespace platform::sdl
