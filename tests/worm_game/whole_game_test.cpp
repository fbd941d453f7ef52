/*
 * Plays whole games in both colour variants, from the title to the last answer, with a fixed date
 * as the seed. A character of at_waits in the script answers one key wait, and the outcome holds
 * the picture at that wait under the same index. One test leaves the worm alone. The other learns
 * the candy's place from a short first run and then steers by the pictures shown in a second one.
 */
#include <gmock/gmock.h>

#include "platform/random.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_host.h"
#include "tests/worm_game/candy_hunter.h"
#include "worm_game/programs.h"

namespace tests {
namespace {

using namespace platform;
using namespace worm_game;
using testing::StartsWith;

// With this date, no square lies on the starting row or in the hunter's way.
constexpr int date = 1'700'000'001;
constexpr std::pair<void (*)(), Colour> variants[] = {{quarnelb, black}, {quarnelw, white}};

Area next_square() {
  // x must be drawn before y, as in the game. The game's cap is left out, which matters only for
  // the number 32767.
  const int x = 1 + 613 * platform::rand() / 32767;
  const int y = 15 + 440 * platform::rand() / 32767;
  return {x, y, x + 24, y + 24};
}

void expect_title(const Picture& title, Colour background) {
  EXPECT_EQ(game_screen(title), GameScreen::title);
  EXPECT_EQ(read_text(title, {220, 220}, 18, red), "Steer with s and l");
  EXPECT_EQ(read_text(title, {220, 240}, 16, red), "Laser with space");
  // An outline of 210 by 70 pixels has 2 * (209 + 69) of them, since each corner counts once.
  EXPECT_EQ(count(magenta, title, {210, 190, 419, 259}), 2 * (209 + 69));
  EXPECT_EQ(count(magenta, title), 2 * (209 + 69) + 2 * (639 + 479));
  EXPECT_EQ(count(background, title) + count(magenta, title) + count(red, title), 640 * 480);
}

void expect_fresh_field(const Picture& field) {
  EXPECT_EQ(read_text(field, {20, 6}, 15, red), "Candy:        0");
  EXPECT_EQ(read_text(field, {220, 6}, 15, red), "Shots:        0");
  EXPECT_EQ(read_text(field, {420, 6}, 18, red), "Distance:        0");
  // The border, and a line of 638 pixels from wall to wall under the counters.
  EXPECT_EQ(count(magenta, field), 2 * (639 + 479) + 638);
  EXPECT_EQ(count(red, field, {.top = 15}), 0);
  EXPECT_EQ(count(green, field), 25 * 25);
}

TEST(WormGame, LeftAloneItRunsIntoTheRightWall) {
  for (const auto& [program, background] : variants) {
    // x leaves the title and the space starts the worm. At the result Y, N and x change nothing,
    // and n ends the game.
    const Outcome outcome = run(program, {.at_waits = "x YNxn", .date = date});
    expect_title(outcome.at_waits.at(0), background);
    expect_fresh_field(outcome.at_waits.at(1));
    // The same seed repeats the draws: first the obstacle's square, then the candy's.
    platform::srand(date);
    EXPECT_EQ(extent_of(green, outcome.at_waits.at(1)), next_square());
    EXPECT_EQ(extent_of(light_blue, outcome.at_waits.at(1)), next_square());

    const Picture& result = outcome.at_waits.at(5);
    EXPECT_EQ(result_text(result),
              "Candy points:         0\n"
              "Distance points:    318\n"
              "Running skill:     0.00\n"
              "New game (y/n)?        \n");
    EXPECT_EQ(count(magenta, result, {210, 180, 419, 269}), 2 * (209 + 89));
    EXPECT_EQ(read_text(result, {420, 6}, 18, red), "Distance:      318");
    const std::vector<Tone> tones = {{500, 75},  {1000, 75}, {1500, 75}, {1000, 50},
                                     {300, 100}, {200, 100}, {100, 100}};
    EXPECT_EQ(outcome.tones, tones);
    // Six keys, 575 ms of tones, and 318 steps of 8 ms from x = 320 to 638, right beside the wall.
    EXPECT_NEAR(outcome.seconds, 6 + 0.575 + 318 * 0.008, 0.001);  // a second for each key
    EXPECT_TRUE(outcome.ended_itself);
  }
}

TEST(WormGame, APlayerCollectsACandyDiesPlaysAgainAndQuits) {
  for (const auto& [program, background] : variants) {
    // The only key is used up at the title, so the wait at the field records its picture and
    // closes the window.
    const Hunt hunt = plan_hunt(run(program, {.at_waits = "x", .date = date}).at_waits.at(1));
    int turns = 0;
    const auto player = [&](const Picture& picture) {
      // The worm's first step turns (321, 240) red. The screen is checked as well, because red
      // text can lie there.
      if (turns == 0 && picture[240][321] == red && game_screen(picture) == GameScreen::field) {
        press(hunt.first_keys);
        ++turns;
      } else if (turns == 1 && count(red, picture, hunt.candy_row) > 0) {
        press(hunt.second_keys);
        ++turns;
      }
    };
    const Outcome outcome = run(program, {.at_waits = "xxyxxn", .date = date, .on_show = player});
    EXPECT_THAT(result_text(outcome.at_waits.at(2)), StartsWith("Candy points:         1\n"));
    EXPECT_EQ(read_text(outcome.at_waits.at(2), {220, 6}, 15, red), "Shots:        1");
    expect_title(outcome.at_waits.at(3), background);
    expect_fresh_field(outcome.at_waits.at(4));
    EXPECT_THAT(result_text(outcome.at_waits.at(5)), StartsWith("Candy points:         0\n"));
    EXPECT_TRUE(outcome.ended_itself);
  }
}

}  // namespace
}  // namespace tests
