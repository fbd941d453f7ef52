// A carpet of rings in five colours. Where they lie as close as the pixels, they form a moire.

#include <array>
#include <cmath>

#include "animations/programs.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace animations {
namespace {

using namespace platform;

constexpr int centre_x = 320;
constexpr int centre_y = 240;
constexpr std::array cc = {magenta, blue, green, yellow, red};  // from a trough up to a crest

// (x, y) counts from the centre; the rings are 2 pi / sqrt(w) pixels apart.
double phase(double x, double y, double w) { return std::sqrt((x * x + y * y) * w); }

Objection check_ring_factor(double w) {
  if (w >= 0 && std::isfinite(phase(centre_x, centre_y, w))) return std::nullopt;
  return "Type a number from 0 to 1e303.";
}

void draw_carpet(double w) {
  for (int i = -centre_x; i <= centre_x; ++i) {
    for (int j = -centre_y; j <= centre_y; ++j) {
      const int c = static_cast<int>(std::sin(phase(i, j, w)) * 2.0 + 2.5);
      putpixel(i + centre_x, j + centre_y, cc[c]);
    }
    refresh_if_due();
  }
}

}  // namespace

void wevtile() {
  clrscr();
  print("Sin carpet\n\n");
  const double w = ask_real("Input w (10.0): ", check_ring_factor);
  clrscr();

  initgraph();
  draw_carpet(w);
  getch();
  closegraph();
}

}  // namespace animations
