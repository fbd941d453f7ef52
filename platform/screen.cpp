#include "platform/screen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/font.h"
#include "platform/host.h"

namespace platform {
namespace {

Picture picture;
int drawing_colour = white;

bool on_screen(int x, int y) { return x >= 0 && x < screen_width && y >= 0 && y < screen_height; }

// A point of a line: `along` is its coordinate on the axis in which the line is longer.
struct LinePoint {
  std::int16_t along;
  std::int16_t across;
};

// Plots the pixel nearest to the line for each `along` from 0 to below `screen_length`. Each is
// worked out from the true ends, so skipping those off the screen cannot move the others.
void trace(LinePoint from, LinePoint to, int screen_length, auto plot) {
  if (from.along > to.along) std::swap(from, to);
  const std::uint32_t run = std::max(to.along - from.along, 1);
  const std::uint32_t rise = std::abs(to.across - from.across);
  const int sense = to.across < from.across ? -1 : 1;
  const int last = std::min<int>(to.along, screen_length - 1);
  for (int along = std::max<int>(from.along, 0); along <= last; ++along) {
    const std::uint32_t travelled = along - from.along;
    plot(along, from.across + sense * static_cast<int>((travelled * rise + run / 2) / run));
  }
}

LinePoint line_point(int along, int across) {
  return {static_cast<std::int16_t>(along), static_cast<std::int16_t>(across)};
}

}  // namespace

void setcolor(int colour) { drawing_colour = colour; }

void putpixel(int x, int y, int colour) {
  if (on_screen(x, y)) picture[y][x] = colour & 0xF;
}

int getpixel(int x, int y) { return on_screen(x, y) ? picture[y][x] : 0; }

void line(int x1, int y1, int x2, int y2) {
  if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
    trace(line_point(x1, y1), line_point(x2, y2), screen_width,
          [](int x, int y) { putpixel(x, y, drawing_colour); });
  } else {
    trace(line_point(y1, x1), line_point(y2, x2), screen_height,
          [](int y, int x) { putpixel(x, y, drawing_colour); });
  }
}

void outline(int left, int top, int right, int bottom) {
  line(left, top, right, top);
  line(right, top, right, bottom);
  line(right, bottom, left, bottom);
  line(left, bottom, left, top);
}

void fill_rectangle(int x1, int y1, int x2, int y2) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) line(x1, y, x2, y);
}

void outtextxy(int x, int y, std::string_view text) {
  for (const char character : text) {
    for (int row = 0; row < glyph_size; ++row) {
      for (int column = 0; column < glyph_size; ++column) {
        if (glyph_pixel(character, column, row)) putpixel(x + column, y + row, drawing_colour);
      }
    }
    x += glyph_size;
  }
}

void reset_screen() {
  picture = {};
  drawing_colour = white;
}

void show_screen() { host::show(picture); }

}  // namespace platform
