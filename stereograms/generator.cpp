// Two dots that the eyes fuse into one appear where the two lines of sight cross. So each random
// seed dot starts a chain to either side: one eye looks through the last dot at the object, and the
// next dot goes where the other eye sees that point.
//
//   eyes           z = -(d + d2)    x = -de and x = +de
//   screen plane   z = -d2          holds the picture
//   reference      z = 0            the object, cut at one y, is z = f(x)

#include "stereograms/generator.h"

#include <cmath>
#include <optional>
#include <unordered_set>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "platform/program.h"
#include "platform/screen.h"
#include "stereograms/ran2.h"

namespace stereograms {
namespace {

using namespace platform;

constexpr double d = 200;  // from the eyes to the screen plane
constexpr double de = 35;  // half the distance between the eyes
constexpr double ax = 12;  // half the distance between the two images of a reference point
constexpr double d2 = d * ax / (de - ax);  // from the screen plane to the reference plane
constexpr double s = 181;                  // world width of the picture

constexpr int size = 480;  // side of the picture in pixels
constexpr double u = size;
constexpr double u2 = u / 2;       // the pixel of world coordinate 0
constexpr double q = (u - 1) / s;  // pixels per world unit

constexpr double n = 0.1999969482421875 * u * u;  // dots in all; 0.2 would make one seed more
constexpr double nf = s / (2 * ax);               // dots in a chain
constexpr int rows = static_cast<int>(n / nf);    // seed dots
constexpr int seed = 3;

constexpr double epsih = 1e-14;                 // relative tolerance of the bisection
constexpr double chain_end = 0.6 * s + 2 * ax;  // a surface point this far out ends its chain
// Some chains wander for ever without repeating, yet some that do end take thousands of steps.
constexpr int most_chain_steps = 10000;

// Zero where the left eye's ray through xl on the screen plane meets the surface.
double fl(const Section& f, double x, double xl) {
  return ((x - xl) * (d / (xl + de)) - d2) - f(x);
}

// The same for the right eye's ray through xr.
double fr(const Section& f, double x, double xr) {
  return ((x - xr) * (d / (xr - de)) - d2) - f(x);
}

struct Direction {
  decltype(&fl) residual;  // of the eye that looks through the last dot
  double sign;             // of the way that the chain runs, and of the other eye's x
};

constexpr Direction rightward = {fl, 1};
constexpr Direction leftward = {fr, -1};

// A ray can meet the surface several times, and the picture depends on which root this finds.
double bisect(const auto& g) {
  double a = -s;
  double b = s;
  double x = 1;
  double g_of_a = g(a);
  while (std::fabs(a - b) > std::fabs(epsih * x)) {
    x = (a + b) / 2;
    const double g_of_x = g(x);
    if (g_of_a * g_of_x > 0) {
      a = x;
      g_of_a = g_of_x;
    } else {
      b = x;
    }
  }
  return x;
}

// Where the eye at eye_x sees the surface point at x on the screen plane.
double image(const Section& f, double x, double eye_x) {
  const double z = f(x);
  const double alfa = -(z + d2) / ((z + d) + d2);
  return (x - eye_x) * alfa + x;
}

// Truncation goes toward zero, so column 0 is twice as wide as the others.
std::optional<int> pixel(double v) {
  const double position = q * v + u2 + 0.5;
  if (position > -1 && position < size) return static_cast<int>(position);
  return std::nullopt;
}

void draw_dot(double x, double y, int colour) {
  const std::optional<int> xs = pixel(x);
  const std::optional<int> ys = pixel(y);
  if (xs && ys) putpixel(*xs, *ys, colour);
}

void draw_chain(const Section& f, Direction direction, double x0, double y0, int col) {
  std::unordered_set<double> produced;
  double dot = x0;
  for (int step = 0; step < most_chain_steps; ++step) {
    const double x = bisect([&](double t) { return direction.residual(f, t, dot); });
    dot = image(f, x, direction.sign * de);
    draw_dot(dot, y0, col);
    if (direction.sign * x >= chain_end || !std::isfinite(dot)) return;
    const bool goes_in_circles = !produced.insert(dot).second;
    if (goes_in_circles) return;
  }
}

void draw_dots(DepthObject object, const Parameters& parameters, int col) {
  RandomState random = {.idum = -seed - 1};
  for (int i = 0; i < rows; ++i) {
    const double x0 = (ran2(random) - 0.5) * s;  // the seed on the screen plane
    const double y0 = (ran2(random) - 0.5) * s;
    draw_dot(x0, y0, black);               // whatever the dot colour is
    const double y = ((d + d2) / d) * y0;  // carried on to the reference plane
    const Section f = object(parameters, y);
    draw_chain(f, rightward, x0, y0, col);
    draw_chain(f, leftward, x0, y0, col);
    refresh_if_due();
  }
}

}  // namespace

void stereogram(DepthObject object, Parameters parameters, const std::string& suggested_depth) {
  clrscr();
  print("Random dot sterogram\n\n");
  const int bgcol = ask_integer("Input background colour (0-15) (15): ");
  const int col = ask_integer("Input dot colour (0-15) (0): ");
  parameters.p1 = ask_real("Input depth of 3D object (" + suggested_depth + "): ");
  clrscr();

  initgraph();
  setcolor(bgcol);
  fill_rectangle(0, 0, size - 1, size - 1);
  draw_dots(object, parameters, col);
  getch();
  closegraph();
}

}  // namespace stereograms
