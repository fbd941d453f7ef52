/*
 * Turns pictures into things a check can compare: lists of points, counts, bounding areas and
 * text. `pixels_of` does the scanning for the counts and areas, and its row by row order is relied
 * upon. Text is read by comparing cells with the platform's own font.
 */
#include "tests/support/pictures.h"

#include <algorithm>
#include <ostream>

#include "platform/font.h"
#include "platform/screen.h"

namespace tests {
namespace {

using namespace platform;

// Both ink and gaps must match; a pixel of any other colour counts as a gap.
bool shows_glyph(const Picture& picture, Point corner, char character, int colour) {
  for (int row = 0; row < glyph_size; ++row) {
    for (int column = 0; column < glyph_size; ++column) {
      const bool ink = picture[corner.y + row][corner.x + column] == colour;
      if (ink != glyph_pixel(character, column, row)) return false;
    }
  }
  return true;
}

// The first match wins, starting from the blank, so an empty cell reads as ' '.
char read_character(const Picture& picture, Point corner, int colour) {
  for (char character = ' '; character <= '~'; ++character) {
    if (shows_glyph(picture, corner, character, colour)) return character;
  }
  return '?';
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Point point) {
  return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Area& area) {
  return out << Point{area.left, area.top} << '-' << Point{area.right, area.bottom};
}

// Reads through getpixel and so sees the platform's current screen, not a picture recorded
// earlier.
Picture drawn() {
  Picture picture;
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) picture[y][x] = getpixel(x, y);
  }
  return picture;
}

std::vector<Point> pixels_of(int colour, const Picture& picture, const Area& area) {
  std::vector<Point> points;
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      if (picture[y][x] == colour) points.push_back({x, y});
    }
  }
  return points;
}

int count(int colour, const Picture& picture, const Area& area) {
  return static_cast<int>(pixels_of(colour, picture, area).size());
}

Area extent_of(int colour, const Picture& picture) {
  // Starts inside out, so the first point sets all four edges. Without any point the result stays
  // {640, 480, -1, -1}.
  Area area = {screen_width, screen_height, -1, -1};
  for (const auto [x, y] : pixels_of(colour, picture)) {
    // Points come in reading order, so the latest y is the largest and needs no max.
    area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x), y};
  }
  return area;
}

// Cells lie side by side, one glyph_size apart. All of them must be inside the picture, as no edge
// is checked here.
std::string read_text(const Picture& picture, Point start, int length, int colour) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    text += read_character(picture, {start.x + i * glyph_size, start.y}, colour);
  }
  return text;
}

}  // namespace tests
