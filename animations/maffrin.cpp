// A twisted spiral, drawn over itself again and again in a cycle of five colours.

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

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

constexpr std::array c = {magenta, blue, green, yellow, red};  // the colours of successive passes
constexpr double x0 = 310.0;                                   // the centre
constexpr double y0 = 200.0;
constexpr double vr = 76.0 * pi;  // the end angle: 38 turns
constexpr double twist = 1.03;    // y's angle runs ahead of x's, which weaves the turns together

int nearest_pixel(double coordinate) { return static_cast<int>(std::floor(coordinate + 0.5)); }

// n is the busy-wait count after each segment.
void draw_spiral(int n) {
  int x72 = nearest_pixel(x0);  // the previous point
  int y72 = nearest_pixel(y0);
  double r = 0;  // radius
  double v = 0;  // angle
  while (v < vr) {
    const int x7 = nearest_pixel(std::cos(v) * r + x0);
    const int y7 = nearest_pixel(std::sin(twist * v) * r + y0);
    line(x72, y72, x7, y7);
    x72 = x7;
    y72 = y7;
    v = 0.01 * pi + v;
    r = r + 0.025;
    busy_wait(n);
  }
}

}  // namespace

void maffrin() {
  clrscr();
  const int n = ask_integer("Input delay (1-100000): ");

  initgraph();
  std::size_t f = 0;  // this pass's place in the colour table
  do {
    setcolor(c[f]);
    draw_spiral(n);
    f = (f + 1) % c.size();
  } while (!kbhit());
  getch();
  closegraph();
}

}  // namespace animations
