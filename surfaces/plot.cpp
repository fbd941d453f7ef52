#include "surfaces/plot.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace surfaces {
namespace {

using namespace platform;
using std::numbers::pi;

constexpr double f = 1000;  // perspective distance
constexpr double f2 = 1 / f;
constexpr double c = -2;    // pixels per unit, negative because rows count downward
constexpr double x0 = 320;  // where the origin lies on the screen
constexpr double y0 = 250;

// Cosine and sine of the horizontal and of the vertical view angle.
struct View {
  double ch;
  double sh;
  double cv;
  double sv;
};

// A dot starts off the screen, so the first frame erases nothing.
struct Dot {
  int xx = -1;
  int yy = -1;
};

using Cloud = std::array<Dot, (2 * r + 1) * (2 * r + 1)>;

double radians(double degrees) {
  // Dropping whole turns changes the last bits, so it is done only to prevent an overflow.
  if (!std::isfinite(degrees * pi)) degrees = std::fmod(degrees, 360);
  return degrees * pi / 180;
}

View view_from(double vh, double vv) {
  return {.ch = std::cos(radians(vh)),
          .sh = std::sin(radians(vh)),
          .cv = std::cos(radians(vv)),
          .sv = std::sin(radians(vv))};
}

// The two depth factors differ on purpose: cv for the column, ch for the row.
Dot project(const View& view, double x, double y, double z) {
  const auto [ch, sh, cv, sv] = view;
  const double xs = ((f - y * cv) * x * f2 * ch + y * sh) * -c + x0;
  const double ys = ((f - y * ch) * z * f2 * cv + y * sv) * c + y0;
  return {static_cast<int>(xs), static_cast<int>(ys)};
}

// Dot by dot, so an erase can take out a neighbour that was just drawn: that is part of the look.
void move_cloud(Cloud& cloud, const View& view, Height height, double sgn, int col) {
  int k2 = 0;  // the grid point's place in the cloud
  for (int j = -r; j <= r; ++j) {
    for (int i = -r; i <= r; ++i) {
      const double x = grid_step * i;
      const double y = grid_step * j;
      Dot& dot = cloud[k2++];
      putpixel(dot.xx, dot.yy, black);
      dot = project(view, x, y, height(x, y, sgn));
      putpixel(dot.xx, dot.yy, col);
    }
  }
}

// A millisecond for each unit of the answer, wrapping at 32 bits.
std::int32_t busy_wait_count(int delay_answer) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(delay_answer) * 10000U);
}

}  // namespace

void plot(const std::string& title, const Swing& swing, Height height) {
  clrscr();
  print(title + "\n\n");
  const auto [vh, vv] = ask_two_reals("Input angles vh,vv (0 - 90 degrees) (10 30): ");
  const int col = ask_integer("Input colour (1-15) (15): ");
  const int ddd = busy_wait_count(ask_integer("Input delay (0-1000) (0): "));
  clrscr();

  initgraph();
  const View view = view_from(vh, vv);
  Cloud cloud;
  int ss = 1;  // direction of the swing
  do {
    for (int k = -last_k; k <= last_k; ++k) {
      move_cloud(cloud, view, height, swing(k, ss), col);
      show_frame();
      busy_wait(ddd);
    }
    ss = -ss;
  } while (!kbhit());
  getch();
  closegraph();
}

}  // namespace surfaces
