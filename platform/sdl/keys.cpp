#include "platform/sdl/keys.h"

#include <SDL_syswm.h>

namespace platform::sdl {
namespace {

// A key that SDL reports without any text.
struct SpecialKey {
  SDL_Keycode main;
  host::Key key;
  SDL_Keycode keypad = SDLK_UNKNOWN;  // its twin while Num Lock is off
};

constexpr SpecialKey special_keys[] = {
    {SDLK_RETURN, {13}},
    {SDLK_KP_ENTER, {13}},
    {SDLK_ESCAPE, {27}},
    {SDLK_BACKSPACE, {8}},
    {SDLK_TAB, {9}},
    {SDLK_F1, {0, 59}},
    {SDLK_F2, {0, 60}},
    {SDLK_F3, {0, 61}},
    {SDLK_F4, {0, 62}},
    {SDLK_F5, {0, 63}},
    {SDLK_F6, {0, 64}},
    {SDLK_F7, {0, 65}},
    {SDLK_F8, {0, 66}},
    {SDLK_F9, {0, 67}},
    {SDLK_F10, {0, 68}},
    {SDLK_F11, {0, 133}},
    {SDLK_F12, {0, 134}},
    {SDLK_HOME, {0, 71}, SDLK_KP_7},
    {SDLK_UP, {0, 72}, SDLK_KP_8},
    {SDLK_PAGEUP, {0, 73}, SDLK_KP_9},
    {SDLK_LEFT, {0, 75}, SDLK_KP_4},
    {SDLK_RIGHT, {0, 77}, SDLK_KP_6},
    {SDLK_END, {0, 79}, SDLK_KP_1},
    {SDLK_DOWN, {0, 80}, SDLK_KP_2},
    {SDLK_PAGEDOWN, {0, 81}, SDLK_KP_3},
    {SDLK_INSERT, {0, 82}, SDLK_KP_0},
    {SDLK_DELETE, {0, 83}, SDLK_KP_PERIOD},
};

constexpr Uint16 shortcut_modifiers = KMOD_CTRL | KMOD_ALT | KMOD_GUI;

std::optional<host::Key> special_key(const SDL_Keysym& pressed) {
  if (pressed.sym == SDLK_UNKNOWN || (pressed.mod & shortcut_modifiers)) return std::nullopt;
  const bool num_lock = pressed.mod & KMOD_NUM;
  for (const SpecialKey& special : special_keys) {
    if (pressed.sym == special.main || (pressed.sym == special.keypad && !num_lock)) {
      return special.key;
    }
  }
  return std::nullopt;
}

std::optional<host::Key> character_key(const char* text, Uint16 modifiers) {
  // On many layouts the right Alt key types characters.
  if (text[0] == '\0' || (modifiers & shortcut_modifiers & ~KMOD_RALT)) return std::nullopt;
  // Beyond ASCII this is the first byte of the UTF-8: a key all the same, and equal to no command.
  return host::Key{.character = static_cast<std::uint8_t>(text[0])};
}

// X11 goes on repeating a held key into whichever window comes up, such as the Enter that ended the
// last answer, and SDL takes the first repeat for a fresh press. Only the raw events can tell.
void track_left_over_keys([[maybe_unused]] KeyContext& context,
                          [[maybe_unused]] const SDL_SysWMmsg& message) {
#ifdef SDL_VIDEO_DRIVER_X11
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type == KeymapNotify) {
    for (std::size_t code = 0; code < context.held_on_arrival.size(); ++code) {
      context.held_on_arrival[code] = (event.xkeymap.key_vector[code / 8] >> (code % 8)) & 1;
    }
  } else if (event.type == KeyRelease) {
    context.held_on_arrival.reset(event.xkey.keycode);
  } else if (event.type == KeyPress) {
    context.left_over = context.held_on_arrival.test(event.xkey.keycode);
  }
#endif
}

}  // namespace

void listen_for_keys() {
  SDL_StartTextInput();
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

std::optional<host::Key> translate_key(KeyContext& context, const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT) track_left_over_keys(context, *event.syswm.msg);
  if (context.left_over) return std::nullopt;
  if (event.type == SDL_KEYDOWN) {
    context.modifiers = event.key.keysym.mod;
    return special_key(event.key.keysym);
  }
  if (event.type == SDL_TEXTINPUT) return character_key(event.text.text, context.modifiers);
  return std::nullopt;
}

}  // namespace platform::sdl
