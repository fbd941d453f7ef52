// A maze carved by a random depth-first walk. The walk has no stack and no table of visited cells:
// it reads both from the colours on the screen.

#include <array>
#include <optional>
#include <string>

#include "maze/programs.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace maze {
namespace {

using namespace platform;

constexpr int size = 480;          // side of the picture
constexpr Colour f0 = red;         // not yet visited
constexpr Colour f1 = blue;        // the frame
constexpr Colour f2 = light_grey;  // on the path from the start to the walker
constexpr Colour f3 = black;       // finished

struct Maze {
  int m;                             // distance between cell centres
  int t = 0;                         // a corridor is 2 t + 1 pixels wide
  int dd = 0;                        // busy-wait count after each step
  int m2 = m / 2;                    // half a step: where a corridor is told from a wall
  int g = m * ((size - 1 - m) / m);  // the frame's side is g + m, the start is at (g / 2, g / 2)
};

struct Walker {
  int x;
  int y;
};

struct Direction {
  int dx;
  int dy;
};

constexpr Direction right = {1, 0};
constexpr Direction left = {-1, 0};
constexpr Direction down = {0, 1};
constexpr Direction up = {0, -1};

// Only a divisor of 240 puts the start cell and the frame on one lattice, which is what keeps the
// walker inside. A side above 120 is harmless, as it leaves no room for a step.
Objection check_side(int m) {
  if ((m >= 2 && 240 % m == 0) || (m > 120 && m <= size)) return std::nullopt;
  return "The side must divide 240 and be at least 2, or lie from 121 to 480: try 8, 12, 16 or 20.";
}

Maze ask_for_maze() {
  clrscr();
  print("Labyrinth\n\n");
  Maze maze{.m = ask_integer("Side of matrix element (even number) (16): ", check_side)};
  // A thicker corridor would cover the pixels that mark the way back.
  const std::string thickest = std::to_string(maze.m2 - 1);
  maze.t = ask_integer("Thickness <= " + thickest + " : ", [&](int t) -> Objection {
    if (t >= 0 && t < maze.m2) return std::nullopt;
    return "The thickness must be from 0 to " + thickest + ".";
  });
  maze.dd = ask_integer("Delay (1-100000) (10000):");
  return maze;
}

void draw_block(const Maze& maze) {
  setcolor(f0);
  fill_rectangle(0, 0, size, size - 1);
  setcolor(f1);
  outline(0, 0, maze.g + maze.m, maze.g + maze.m);
}

Walker ahead(Walker walker, Direction direction, int distance) {
  return {walker.x + direction.dx * distance, walker.y + direction.dy * distance};
}

int colour_ahead(Walker walker, Direction direction, int distance) {
  const auto [x, y] = ahead(walker, direction, distance);
  return getpixel(x, y);
}

std::optional<Direction> way_forward(const Maze& maze, Walker walker) {
  constexpr std::array directions = {right, left, down, up};
  const int c = platform::rand() % 4;  // the direction that is tried first
  for (int i = 0; i < 4; ++i) {
    const Direction direction = directions[(i + c) % 4];
    if (colour_ahead(walker, direction, maze.m) == f0) return direction;
  }
  return std::nullopt;
}

Direction way_back(const Maze& maze, Walker walker) {
  for (const Direction direction : {right, down, left}) {
    if (colour_ahead(walker, direction, maze.m2) == f2) return direction;
  }
  return up;
}

int sgn(int value) { return (value > 0) - (value < 0); }

// The box reaches t pixels past both centres and t pixels to either side.
void draw_corridor(Walker from, Walker to, int t, Colour f) {
  const int kx = t * sgn(to.x - from.x);
  const int ky = t * sgn(to.y - from.y);
  const int xx1 = from.x - kx + ky;  // one corner
  const int yy1 = from.y + kx - ky;
  const int xx2 = to.x + kx - ky;  // the opposite one
  const int yy2 = to.y - kx + ky;
  setcolor(f);
  fill_rectangle(xx1, yy1, xx2, yy2);
}

void carve(const Maze& maze) {
  Walker walker = {maze.g / 2, maze.g / 2};
  putpixel(walker.x, walker.y, f2);

  // There is one corridor fewer than there are cells, and each is walked there and back.
  const int cells_per_row = (size - 2 * maze.m) / maze.m;
  const int n = 2 * cells_per_row * cells_per_row - 2;
  for (int j = 1; j <= n; ++j) {
    const std::optional<Direction> forward = way_forward(maze, walker);
    const Direction direction = forward ? *forward : way_back(maze, walker);
    const Walker next = ahead(walker, direction, maze.m);
    draw_corridor(walker, next, maze.t, forward ? f2 : f3);
    walker = next;
    busy_wait(maze.dd);
  }
}

}  // namespace

void morzant() {
  const Maze maze = ask_for_maze();

  initgraph();
  platform::srand(platform::time());
  draw_block(maze);
  getch();
  carve(maze);
  getch();
  closegraph();
}

}  // namespace maze
