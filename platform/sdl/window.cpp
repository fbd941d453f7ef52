#include "platform/sdl/window.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace platform::sdl {
namespace {

constexpr Picture all_black{};

// How the picture maps onto the window's surface.
struct Layout {
  int scale;
  int left;
  int top;
  int columns;  // fewer than the picture's only if a window manager ignores our minimum size
  int rows;
  std::array<Uint32, palette.size()> ink;
};

int largest_scale(int width, int height) {
  return std::max(1, std::min(width / screen_width, height / screen_height));
}

Layout lay_out(const SDL_Surface& surface) {
  Layout layout{};
  layout.scale = largest_scale(surface.w, surface.h);
  layout.columns = std::min(screen_width, surface.w);
  layout.rows = std::min(screen_height, surface.h);
  layout.left = (surface.w - layout.columns * layout.scale) / 2;
  layout.top = (surface.h - layout.rows * layout.scale) / 2;
  std::ranges::transform(palette, layout.ink.begin(), [&](Uint32 rgb) {
    return SDL_MapRGB(surface.format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
  });
  return layout;
}

SDL_Rect area_of(const Layout& layout, int x, int y, int width) {
  return {layout.left + x * layout.scale, layout.top + y * layout.scale, width * layout.scale,
          layout.scale};
}

void fill(SDL_Surface& surface, const SDL_Rect& area, Uint32 ink) {
  // SDL fills any format, but a call for each pixel is too slow for the usual one.
  if (surface.format->BytesPerPixel != sizeof ink) {
    SDL_FillRect(&surface, &area, ink);
    return;
  }
  const int stride = surface.pitch / static_cast<int>(sizeof ink);
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::fill_n(static_cast<Uint32*>(surface.pixels) + y * stride + area.x, area.w, ink);
  }
}

// Gives the area of the surface that holds all the changes.
SDL_Rect paint_changes(SDL_Surface& surface, const Picture& before, const Picture& after) {
  const Layout layout = lay_out(surface);
  SDL_Rect changed{};
  for (int y = 0; y < layout.rows; ++y) {
    if (before[y] == after[y]) continue;
    int first = layout.columns;
    int last = 0;
    for (int x = 0; x < layout.columns; ++x) {
      if (before[y][x] == after[y][x]) continue;
      fill(surface, area_of(layout, x, y, 1), layout.ink[after[y][x]]);
      first = std::min(first, x);
      last = x;
    }
    const SDL_Rect changed_in_row = area_of(layout, first, y, last - first + 1);
    SDL_UnionRect(&changed, &changed_in_row, &changed);
  }
  return changed;
}

std::string_view video_driver() {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "none";
}

// Where it finds no display, SDL may settle for a driver that shows nothing.
bool is_invisible(std::string_view driver) {
  return driver == "none" || driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

[[noreturn]] void throw_window_failure() {
  throw std::runtime_error(std::string("The window could not be shown: ") + SDL_GetError());
}

// SDL is left running until the process ends. Under X11, SDL_WaitEvent sends the window a message
// over a second connection; if a busy server gets to it only after the window has gone, SDL_Quit
// would meet that error and turn a normal end into a failure.
void start_video() {
  // SDL's defaults suit a full-screen game: it would catch Ctrl-C and take over the desktop.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  if (SDL_Init(SDL_INIT_VIDEO) != 0 || is_invisible(video_driver())) {
    throw std::runtime_error("No display could be opened. Start the program from a desktop.");
  }
  // Loading OpenGL would triple the start-up time and cost 90 MB. Wayland has no other way.
  if (video_driver() == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SDL_Window* create_window(const std::string& title) {
  start_video();
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int scale = largest_scale(desktop.w, desktop.h);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       screen_width * scale, screen_height * scale, SDL_WINDOW_RESIZABLE);
  if (!window) throw_window_failure();
  SDL_SetWindowMinimumSize(window, screen_width, screen_height);
  return window;
}

}  // namespace

Window::Window(const std::string& title) : window_(create_window(title), SDL_DestroyWindow) {
  repaint();
}

void Window::show(const Picture& picture) {
  const SDL_Rect changed = paint_changes(surface(), shown_, picture);
  if (SDL_RectEmpty(&changed)) return;
  shown_ = picture;
  SDL_UpdateWindowSurfaceRects(window_.get(), &changed, 1);
}

void Window::repaint() {
  SDL_FillRect(&surface(), nullptr, lay_out(surface()).ink[black]);
  paint_changes(surface(), all_black, shown_);
  SDL_UpdateWindowSurface(window_.get());
}

// Never kept, because a resize replaces it.
SDL_Surface& Window::surface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) throw_window_failure();
  return *surface;
}

}  // namespace platform::sdl
