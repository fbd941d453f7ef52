/*
 * Carves mazes under the scripted host and checks them by their pixels. Black is corridor, red is
 * wall, blue is the outline and light grey marks places during carving. The program waits for a
 * key twice, so the first picture in at_waits shows the uncarved field and the second the finished
 * maze. The date is the random seed, which makes each maze repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "maze/programs.h"
#include "platform/random.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;
using maze::morzant;

Outcome carve(int m, int t, int delay = 0, int date = 0) {
  const std::string answers =
      std::to_string(m) + " " + std::to_string(t) + " " + std::to_string(delay);
  return run(morzant, {.answers = answers, .at_waits = "xx", .date = date});
}

// Counts the cells that can be reached from the first one through black corridors.
int cells_reached(const Picture& picture, int m) {
  std::set<Point> reached = {{m, m}};
  for (std::vector<Point> open = {{m, m}}; !open.empty();) {
    const Point cell = open.back();
    open.pop_back();
    for (const auto [dx, dy] : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const Point next = {cell.x + dx * m, cell.y + dy * m};
      // Looks at the pixel halfway between two cells, which is black only if the wall there was
      // carved. The outline and the walls at the edge thus keep the search inside the field.
      const bool corridor = picture[cell.y + dy * (m / 2)][cell.x + dx * (m / 2)] == black;
      if (corridor && reached.insert(next).second) open.push_back(next);
    }
  }
  return static_cast<int>(reached.size());
}

void expect_perfect_maze(int m, int t) {
  SCOPED_TRACE(testing::Message() << "side " << m << ", thickness " << t);
  // Using m + t as the date varies the mazes and still lets a failure be repeated.
  const Picture picture = carve(m, t, 0, m + t).at_waits.at(1);
  const int cells = (480 / m - 2) * (480 / m - 2);
  const int width = 2 * t + 1;
  // Connected, with one corridor fewer than cells: a tree.
  EXPECT_EQ(cells_reached(picture, m), cells);
  // Each cell is a square of the corridor's width, and each link fills the gap between two
  // squares. For side 16 and thickness 7 that is 784 squares of 15 x 15 and 783 gaps of 15 x 1, or
  // 188145 pixels. Columns beyond 480 are left out, as they lie outside the field.
  EXPECT_EQ(count(black, picture, {.right = 480}),
            cells * width * width + (cells - 1) * width * (m - width));
  EXPECT_EQ(count(light_grey, picture), 0);
  EXPECT_EQ(count(blue, picture), 4 * (480 - m));
}

TEST(Morzant, TheMazeIsPerfectForEverySideAndThickness) {
  for (int m = 2; m <= 120; ++m) {
    // Only divisors of 240 are tried, so 480 / m is even and the cells fill the field exactly.
    if (240 % m != 0) continue;
    for (int t = 0; t < m / 2; ++t) expect_perfect_maze(m, t);
  }
}

TEST(Morzant, AsksItsQuestionsAndWaitsBeforeAndAfterCarving) {
  const Outcome outcome = carve(16, 7, 10000);
  EXPECT_EQ(outcome.output,
            "Labyrinth\n\nSide of matrix element (even number) (16): Thickness <= 7 : "
            "Delay (1-100000) (10000):");
  const Picture& before = outcome.at_waits.at(0);
  EXPECT_EQ(extent_of(blue, before), (Area{0, 0, 464, 464}));
  // The field is 481 columns by 480 rows, and all of it is red except the outline's 1856 pixels.
  EXPECT_EQ(count(red, before), 481 * 480 - 4 * 464);
  // The 1.566 s come to 2 ms for each of the 783 links between the 784 cells.
  EXPECT_NEAR(outcome.seconds, 2 + 1.566, 0.006);  // a second for each key
  EXPECT_TRUE(outcome.ended_itself);
}

TEST(Morzant, TheDateSeedsTheFirstDirection) {
  // The right, left, lower and upper neighbours of the start at (224, 224), in the order of the
  // random number that picks them.
  constexpr Point first_cells[] = {{240, 224}, {208, 224}, {224, 240}, {224, 208}};
  for (int date = 0; date < 8; ++date) {
    // The long delay holds the carving at its first step until the window closes.
    run(morzant, {.answers = "16 0 9999999", .typed_ahead = "x", .close_at = 100ms, .date = date});
    // Seeding again with the same date repeats the first number that the program drew.
    platform::srand(date);
    const Point cell = first_cells[platform::rand() % 4];
    EXPECT_EQ(drawn()[cell.y][cell.x], light_grey) << date;
  }
}

TEST(Morzant, ALargeSideLeavesOnlyTheStartMark) {
  // The second number is both the column and the row of the mark.
  for (const auto& [m, start] : {std::pair{121, 121}, {160, 80}, {240, 0}, {480, 0}}) {
    const Picture picture = carve(m, 3).at_waits.at(1);
    EXPECT_EQ(pixels_of(light_grey, picture), (std::vector<Point>{{start, start}})) << m;
    EXPECT_EQ(count(black, picture, {.right = 480}), 0) << m;
  }
}

}  // namespace
}  // namespace tests
