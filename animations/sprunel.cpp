// A mass on a spring that swings from the top of the screen and leaves a trace.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "animations/programs.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace animations {
namespace {

using namespace platform;
using std::numbers::pi;

// Metres, kilograms, seconds and radians.
constexpr double r = 400.0;   // pixels per metre
constexpr double g = 9.81;    // gravity
constexpr double m = 0.2;     // mass of the bob
constexpr double dt = 0.001;  // time step
constexpr double l0 = 0.4;    // rest length of the spring
constexpr int x0 = 310;       // the pivot's pixel
constexpr int y0 = 0;

struct Pendulum {
  double k;       // spring constant
  double w;       // angle from the downward vertical, positive to the left
  double l = l0;  // length of the spring
  double vt = 0;  // velocity across the spring
  double vr = 0;  // velocity along it
};

struct Pixel {
  int x;
  int y;
};

// A weak or very stiff spring flings the bob beyond the 16-bit coordinates that can be drawn.
std::optional<Pixel> bob_pixel(double x_offset, double y_offset) {
  const double x = x0 + std::trunc(x_offset + 0.5);
  const double y = y0 + std::trunc(y_offset + 0.5);
  const bool drawable = x >= INT16_MIN && x <= INT16_MAX && y >= INT16_MIN && y <= INT16_MAX;
  if (!drawable) return std::nullopt;
  return Pixel{static_cast<int>(x), static_cast<int>(y)};
}

// One time step; gives the bob's pixel, from the new length and the old angle. The model has no
// centrifugal or Coriolis term, and the figures that it draws depend on that.
std::optional<Pixel> swing(Pendulum& pendulum) {
  auto& [k, w, l, vt, vr] = pendulum;
  const double sw = std::sin(w);
  const double cw = std::cos(w);
  w = vt * dt / l + w;
  const double dl = l - l0;                // stretch
  const double at = -g * sw;               // acceleration across the spring
  const double ar = -k * dl / m + g * cw;  // acceleration along it
  vt = at * dt + vt;
  vr = ar * dt + vr;
  l = vr * dt + l;
  return bob_pixel(-r * l * sw, r * l * cw);
}

void draw_rod(const std::optional<Pixel>& bob, Colour colour) {
  if (!bob) return;
  setcolor(colour);
  line(bob->x, bob->y, x0, y0);
}

// n is the busy-wait count after each step.
void swing_until_key(Pendulum pendulum, bool rod_shown, int n) {
  std::optional<Pixel> previous_bob = Pixel{x0, y0};
  do {
    const std::optional<Pixel> bob = swing(pendulum);
    if (rod_shown) {
      draw_rod(previous_bob, black);
      draw_rod(bob, blue);
    }
    // One row below the bob, so that erasing the rod does not take the dot with it.
    if (bob) putpixel(bob->x, bob->y + 1, red);
    previous_bob = bob;
    busy_wait(n);
  } while (!kbhit());
}

}  // namespace

void sprunel() {
  clrscr();
  print("Elastic pendlum\n\n");
  const double k = ask_real("Input spring constant k (10): ");
  const double w = ask_real("Input angle w (60): ");
  const bool rod_shown = ask_integer("Visible pendlum (1/0): ") == 1;
  const int n = ask_integer("Input delay (1-100000): ");

  initgraph();
  setcolor(yellow);
  outline(0, y0, 2 * x0, screen_height - 1);
  swing_until_key({.k = k, .w = (pi / 180.0) * w}, rod_shown, n);
  getch();
  closegraph();
}

}  // namespace animations
