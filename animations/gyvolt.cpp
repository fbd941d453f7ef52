// A polygon that turns and breathes: each step adds a side and erases the oldest.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "animations/programs.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace animations {
namespace {

using namespace platform;

constexpr double pi = 3.141592653;  // these digits and no more: the vertices depend on them
constexpr double rm = 200.0;        // the radius stays below this
constexpr int most_corners = 1001;
constexpr double restart_angle = 45000.0;               // beyond it, a bounce resets the angle
constexpr double largest_angle = restart_angle + 1500;  // no sweep turns further than that

struct Vertex {
  int x = 320;
  int y = 240;
};

struct Polygon {
  int n;                                    // corners
  double c;                                 // turn constant: the factor on y's angle
  double v = 0;                             // angle
  double r = 0.01;                          // radius
  double nf = n / 2.0;                      // steps in half a turn
  double v1 = pi / nf + pi / 400.0;         // angle step: one side and a little more
  double r2 = 1 / nf;                       // radius step, negative while shrinking
  std::array<Vertex, most_corners> ring{};  // the last n vertices; the first is the centre
  int d = 0;                                // slot of the newest vertex
  bool ring_full = false;
};

Objection check_corners(int n) {
  if (n <= most_corners) return std::nullopt;
  return "The polygon can have at most 1001 corners.";
}

Objection check_turn_constant(double c) {
  if (std::isfinite(largest_angle * c)) return std::nullopt;
  return "Type a turn constant from -3e303 to 3e303.";
}

Vertex next_vertex(const Polygon& polygon) {
  return {static_cast<int>(std::cos(polygon.v) * polygon.r + 320.5),
          static_cast<int>(std::sin(polygon.v * polygon.c) * polygon.r + 240.5)};
}

void draw_side(Vertex from, Vertex to, int colour) {
  setcolor(colour);
  line(from.x, from.y, to.x, to.y);
}

// jmax is the busy-wait count between drawing the new side and erasing the oldest.
void step(Polygon& polygon, int col, std::int64_t jmax) {
  auto& ring = polygon.ring;
  int& d = polygon.d;
  const Vertex vertex = next_vertex(polygon);
  draw_side(ring[d], vertex, col);
  d = (d + 1) % polygon.n;
  if (d == 0) polygon.ring_full = true;
  busy_wait(jmax);
  if (polygon.ring_full) draw_side(ring[d], ring[(d + 1) % polygon.n], black);
  ring[d] = vertex;
  polygon.v += polygon.v1;
  polygon.r += polygon.r2;
}

void bounce(Polygon& polygon) {
  polygon.r2 = -polygon.r2;
  polygon.r += polygon.r2;
  if (polygon.v > restart_angle) polygon.v = 0;
}

void breathe_until_key(Polygon polygon, std::int64_t jmax) {
  int col = blue;
  do {
    while (polygon.r < rm && polygon.r > 0) step(polygon, col, jmax);
    bounce(polygon);
    const bool new_breath = polygon.r2 > 0;
    if (new_breath) col = col % white + 1;
  } while (!kbhit());
}

}  // namespace

void gyvolt() {
  clrscr();
  print("Rotating polygon\n\n");
  const int n = std::max(ask_integer("Number of corners (3): ", check_corners), 2);
  const double c = ask_real("Turn constant (1.003): ", check_turn_constant);
  const int ddd = std::max(ask_integer("Delay 1-1000 (100): "), 1);
  clrscr();

  initgraph();
  // The delay is shared among the sides, so one round takes as long for any number of corners.
  breathe_until_key({.n = n, .c = c}, std::int64_t{2000} * ddd / n);
  getch();
  closegraph();
}

}  // namespace animations
