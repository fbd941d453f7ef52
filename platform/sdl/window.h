// The window: the picture at a whole-number scale, centred between black margins.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/picture.h"

namespace platform::sdl {

class Window {
 public:
  // Throws std::runtime_error if there is no display.
  explicit Window(const std::string& title);

  // Paints the pixels that differ from the picture shown before.
  void show(const Picture& picture);

  // Paints everything anew, after the window was uncovered or resized.
  void repaint();

 private:
  SDL_Surface& surface();

  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  Picture shown_{};
};

}  // namespace platform::sdl
