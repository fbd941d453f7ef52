/*
 * Tries single rules of the game on the scripted host and checks return values, pixels, tones and
 * virtual time. Most games are set up by hand and then driven inside run_in_window, since the
 * rules draw, read pixels and wait. The drawn picture outlasts the run and is examined afterwards.
 * Where chance matters, the generator is seeded just before the draws in question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "platform/screen.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_host.h"
#include "worm_game/candy.h"
#include "worm_game/laser.h"
#include "worm_game/play.h"
#include "worm_game/screens.h"

namespace tests {
namespace {

using namespace platform;
using namespace worm_game;

constexpr Area arena = {1, 16, 638, 478};

Game game_at(Point head, Point heading) {
  return {.x = head.x, .y = head.y, .x1 = heading.x, .y1 = heading.y, .cx = 1, .cy = 400};
}

// 613 * 53 / 32767 rounds down to 0, and 613 * 54 / 32767 to 1. The largest number would give 613
// but is held at 612.
TEST(WormRules, CandyOffsetsAreTheKnownIntegers) {
  EXPECT_EQ(1 + candy_offset(53, 613), 1);
  EXPECT_EQ(1 + candy_offset(54, 613), 2);
  EXPECT_EQ(1 + candy_offset(32767, 613), 613);
  EXPECT_EQ(15 + candy_offset(74, 440), 15);
  EXPECT_EQ(15 + candy_offset(75, 440), 16);
  EXPECT_EQ(15 + candy_offset(32767, 440), 454);
}

// A key turns the heading before the move, so the first s leads up to (0, -1). The fourth closes
// the circle, and S, L and X let the worm run straight on to (3, 0).
TEST(WormRules, EachStepTakesOneKeyAndOnlyLowerCaseSteers) {
  std::vector<Point> path;
  run_in_window(
      [&] {
        Game game;
        while (path.size() < 11 && step(game)) path.push_back({game.x - 320, game.y - 240});
      },
      {.typed_ahead = "ssssSLXllll"});
  const std::vector<Point> expected = {{0, -1}, {-1, -1}, {-1, 0}, {0, 0}, {1, 0}, {2, 0},
                                       {3, 0},  {3, 1},   {2, 1},  {2, 0}, {3, 0}};
  EXPECT_EQ(path, expected);
}

TEST(WormRules, TheHeadMayEnterThePixelThatTheTailLeavesButNoOther) {
  for (const int length : {4, 5}) {
    // The fifth left turn leads back to the first pixel. With four slots the ring has wrapped by
    // then, so that pixel is the tail and is erased in time. With five, the last slot is still
    // unused and the pixel is still there.
    Game game = {.n = length + 1};
    run_in_window(
        [&] {
          for (int i = 0; i < 4; ++i) step(game);
          EXPECT_EQ(step(game), length == 4);
        },
        {.typed_ahead = "sssss"});
  }
}

// From (300, 100) upward, the first dot is at y = 99 and the last at 19, since 15 would pass the
// limit of 18. That makes 21 dots and a lane of 4 * 21 - 3 = 81 pixels.
TEST(WormRules, TheBeamHasItsKnownReachAndLeavesALane) {
  const struct {
    Point head, heading, last_dot;
    int dots;
  } cases[] = {
      {{300, 100}, {0, -1}, {300, 19}, 21},
      {{300, 19}, {0, -1}, {300, 18}, 1},
      {{633, 16}, {1, 0}, {634, 16}, 1},
      {{14, 478}, {-1, 0}, {5, 478}, 3},
      {{1, 469}, {0, 1}, {1, 474}, 2},
      {{634, 99}, {1, 0}, {}, 0},
      {{5, 99}, {-1, 0}, {}, 0},
      {{99, 474}, {0, 1}, {}, 0},
      {{99, 18}, {0, -1}, {}, 0},
  };
  for (const auto& shot : cases) {
    SCOPED_TRACE(shot.head);
    Game game = game_at(shot.head, shot.heading);
    std::vector<Point> seen;
    const Outcome outcome = run_in_window(
        [&] {
          fill({0, 0, 639, 479}, green);
          laser(game);
        },
        {.on_show = [&](const Picture& shown) {
          // Keeps the first picture with the beam in it, because the beam is erased before laser
          // returns.
          if (seen.empty()) seen = pixels_of(red, shown, arena);
        }});
    EXPECT_EQ(seen.size(), shot.dots);
    EXPECT_EQ(std::ranges::count(seen, shot.last_dot), shot.dots > 0);
    EXPECT_EQ(count(black, drawn(), arena), std::max(4 * shot.dots - 3, 0));
    EXPECT_EQ(read_text(drawn(), {220, 6}, 15, red), "Shots:        1");
    EXPECT_NEAR(outcome.seconds, 0.016 + 0.032, 0.001);
  }
}

TEST(WormRules, OneShotCollectsASecondCandyThatLandsInItsPath) {
  platform::srand(1);
  // init draws the same two numbers that laser will draw after the same seed, so the new square's
  // place is known beforehand.
  const Game next = init(black);  // where the candy will go
  // The first square spans 10 to 34, so the new one lies clear of it and further along the beam.
  ASSERT_GT(next.cx, 50);
  Game game = game_at({2, next.cy + 5}, {1, 0});
  game.cx = 10;
  game.cy = next.cy;
  game.candy_counter = 0;
  const Outcome outcome = run_in_window([&] {
    fill({game.cx, game.cy, game.cx + 24, game.cy + 24}, light_blue);
    platform::srand(1);
    laser(game);
  });
  EXPECT_EQ(game.candy_counter, 2);
  // Two squares of 25 by 25, each less the one row that the beam cuts.
  EXPECT_EQ(count(green, drawn()), 2 * 25 * 24);
  EXPECT_EQ(outcome.tones, (std::vector<Tone>{{1000, 50}, {1000, 50}, {2000, 32}}));
}

TEST(WormRules, TheSkillIsShownAndSurvivesHugeOrZeroCounts) {
  const struct {
    int candy, distance, shots;
    const char* shown;
  } cases[] = {{3, 1000, 5, "  0.08"},
               {3, 0, 5, "  0.00"},
               {3, 1000, 0, "  0.00"},
               {10'000, 1'000'000, 100'000, "150.00"}};
  for (const auto& [candies, distance, shots, shown] : cases) {
    Game game = {.candy_counter = candies, .shot_counter = shots, .distance_counter = distance};
    run_in_window([&] { hit(game); });
    EXPECT_EQ(read_text(drawn(), {220, 230}, 23, red), std::string("Running skill:   ") + shown);
  }
}

// Steers round a closed course of more than 20,000 pixels, and clears any square out of the way.
void follow_course(Game& game) {
  // Even rows run right and odd ones left, from y = 100 down to 139. That last row goes on to x =
  // 10, where the course climbs back to its start.
  const bool eastward = game.y % 2 == 0;
  if (game.x == 10) {
    game.x1 = game.y == 100;
    game.y1 = game.y == 100 ? 0 : -1;
  } else {
    const bool at_turn = eastward ? game.x == 600 : game.x == 20 && game.y != 139;
    game.x1 = at_turn ? 0 : eastward ? 1 : -1;
    game.y1 = at_turn;
  }
  const Point ahead = {game.x + game.x1, game.y + game.y1};
  // Red is left alone, so running into the body still ends the game.
  if (getpixel(ahead.x, ahead.y) != red) putpixel(ahead.x, ahead.y, black);
}

TEST(WormRules, TheWormStopsGrowingAtTenThousandPixelsAndJumpsEarnNothing) {
  Game game = game_at({10, 100}, {1, 0});
  std::deque<Point> trail;
  platform::srand(1);
  const Outcome outcome = run_in_window([&] {
    for (int i = 0; i < 140'000; ++i) {
      follow_course(game);
      ASSERT_TRUE(step(game)) << i;
      trail.push_front({game.x, game.y});
    }
  });
  // The newest heads come first, so these are the latest 10,000, which must make up the whole
  // body.
  trail.resize(10'000);
  const std::set<Point> body(trail.begin(), trail.end());
  for (const Point pixel : body) ASSERT_NE(getpixel(pixel.x, pixel.y), black) << pixel;
  for (const Point pixel : pixels_of(red, drawn(), arena)) ASSERT_TRUE(body.contains(pixel));
  EXPECT_NEAR(std::ssize(outcome.tones), 14'000 * 0.002, 15);
  EXPECT_EQ(game.candy_counter, -1);
}

TEST(WormRules, TheFirstLotForAJumpIsDrawnOnStep54) {
  // In the ring, laps of 1 to 9 slots take 45 steps, and nine more bring d to 10 for the first
  // time, on step 54.
  for (const int steps : {53, 54}) {
    platform::srand(1);
    const int first_number = platform::rand();
    platform::srand(1);
    run_in_window([&] {
      Game game;
      for (int i = 0; i < steps; ++i) step(game);
    });
    // The next number equals the first one only if the steps drew none.
    EXPECT_EQ(platform::rand() == first_number, steps == 53);
  }
}

}  // namespace
}  // namespace tests
