// Drawing. It happens in memory and reaches the window at key waits and pauses, never by itself.
// x runs to the right and y downward; what lies off the screen is dropped; a colour counts by its
// low four bits.
#pragma once

#include <string_view>

#include "platform/picture.h"

namespace platform {

// Chooses the colour of lines and text.
void setcolor(int colour);

void putpixel(int x, int y, int colour);

// The colour last written there; 0 off the screen.
int getpixel(int x, int y);

// A line between 16-bit coordinates, both ends included: the same pixels from either end.
void line(int x1, int y1, int x2, int y2);

// The four sides of a rectangle.
void outline(int left, int top, int right, int bottom);

// A solid rectangle between two opposite corners, both included.
void fill_rectangle(int x1, int y1, int x2, int y2);

// Text in the 8 x 8 font with its top left corner at (x, y). The background shows through.
void outtextxy(int x, int y, std::string_view text);

// For the platform's own use.
void reset_screen();
void show_screen();

}  // namespace platform
