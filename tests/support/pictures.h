// Ways of looking at a picture.
#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace tests {

using platform::Picture;

struct Point {
  int x;
  int y;
  auto operator<=>(const Point&) const = default;
};

std::ostream& operator<<(std::ostream& out, Point point);

// All four edges are part of it.
struct Area {
  int left = 0;
  int top = 0;
  int right = platform::screen_width - 1;
  int bottom = platform::screen_height - 1;
  bool operator==(const Area&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Area& area);

// The screen as drawn so far, whether it was shown or not.
Picture drawn();

// In reading order.
std::vector<Point> pixels_of(int colour, const Picture& picture, const Area& area = {});

int count(int colour, const Picture& picture, const Area& area = {});

// The smallest area that holds all pixels of the colour.
Area extent_of(int colour, const Picture& picture);

// The text written there in that colour, with '?' for what is no glyph.
std::string read_text(const Picture& picture, Point start, int length, int colour);

}  // namespace tests
