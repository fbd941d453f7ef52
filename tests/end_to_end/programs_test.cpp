/*
 * Starts the real executables on a desktop and judges them by their windows, output and exit
 * status. Every program is run from one table and has to draw in its expected colour and end on
 * keys. The two games are also played through from title screen to result box, with keys planned
 * from the picture of the field. As everything runs in real time, the tests poll with eventually
 * instead of expecting a state at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/desktop.h"
#include "tests/worm_game/candy_hunter.h"

namespace tests {
namespace {

using namespace platform;

struct Program {
  std::string name;
  std::string answers;
  Colour colour;  // 500 pixels of it show that the program draws
};

// The answers choose the colour where a program asks for one, so the two must be changed together:
// the second answer of pelvad01 is 1, which is blue, and the third of brenvo0 is 6, which is
// brown.
const std::vector<Program> programs = {
    {"pelvad01", "15 1 -10", blue},
    {"pelvad02", "15 2 -10", green},
    {"pelvad15", "15 3 10", cyan},
    {"pelvad14", "15 4 10", red},
    {"pelvad11", "15 5 10", magenta},
    {"quarnelb", "", magenta},
    {"quarnelw", "", white},
    {"brenvo0", "10 30 6 0", brown},
    {"brenvo1", "10 30 7 0", light_grey},
    {"brenvo2", "10 30 8 0", dark_grey},
    {"brenvo3", "10 30 9 0", light_blue},
    {"brenvo4", "10 30 10 0", light_green},
    {"brenvo5", "10 30 11 0", light_cyan},
    {"brenvo6", "10 30 12 0", light_red},
    {"gyvolt", "5 1.003 30", blue},
    {"sprunel", "10 60 0 1000", red},
    {"maffrin", "1000", magenta},
    {"wevtile", "10", yellow},
    {"morzant", "16 3 1000", red},
};

TEST(Programs, AllAreInTheTable) {
  // PROGRAM_NAMES is a list separated by white space. A program that is in it but not in the
  // table, or is there twice, fails here.
  std::istringstream names(PROGRAM_NAMES);
  for (std::string name; names >> name;) {
    EXPECT_EQ(std::ranges::count(programs, name, &Program::name), 1) << name;
  }
}

using ShippedProgram = testing::TestWithParam<Program>;

TEST_P(ShippedProgram, DrawsInItsWindowAndEndsOnKeys) {
  const Program& program = GetParam();
  Desktop desktop;
  Process& process = desktop.start(program.name, program.answers);
  EXPECT_STRCASEEQ(desktop.window_title().c_str(), program.name.c_str());
  EXPECT_TRUE(eventually([&] { return count(program.colour, desktop.picture()) > 500; }));
  // The result is not checked here, since a program that never ends has no status and fails the
  // comparison below.
  eventually([&] {
    desktop.type("n");  // passes every key wait, and declines a new game
    return process.status().has_value();
  });
  EXPECT_EQ(process.status(), 0);
  EXPECT_EQ(process.errors(), "");
  EXPECT_EQ(process.output().find('\033'), std::string::npos) << "a pipe must not be cleared";
}

INSTANTIATE_TEST_SUITE_P(Each, ShippedProgram, testing::ValuesIn(programs),
                         [](const auto& instance) { return instance.param.name; });

// Takes a new picture for every try, so it follows the game as it moves from screen to screen.
bool reaches(Desktop& desktop, GameScreen screen) {
  return eventually([&] { return game_screen(desktop.picture()) == screen; });
}

// From the title screen to the result box. True if the candy was collected.
bool hunt_candy(Desktop& desktop) {
  desktop.type("x");
  EXPECT_TRUE(reaches(desktop, GameScreen::field));
  const Hunt hunt = plan_hunt(desktop.picture());
  desktop.type("x" + hunt.first_keys);
  // Waits for red to show in the candy's row before sending the remaining keys. After three
  // seconds they are sent anyway, and the game is played to its end without a sure candy.
  eventually([&] { return count(red, desktop.picture(hunt.candy_row), hunt.candy_row) > 0; },
             std::chrono::seconds(3));
  desktop.type(hunt.second_keys);
  EXPECT_TRUE(reaches(desktop, GameScreen::result));
  return !result_text(desktop.picture()).starts_with("Candy points:         0");
}

using RealGame = testing::TestWithParam<const char*>;

TEST_P(RealGame, APlayerCollectsACandyDiesPlaysAgainAndQuits) {
  Desktop desktop;
  // No sound driver of that name exists, so this is also a machine without sound.
  Process& process = desktop.start(GetParam(), "", {"SDL_AUDIODRIVER=none"});
  // The squares fall at random and the game runs in real time, so a hunt can fail.
  bool collected = false;
  // Two games are always played, to test playing again; further ones, up to 20 in all, follow only
  // while no candy has been collected.
  for (int games = 0; games < 2 || (!collected && games < 20); ++games) {
    if (games > 0) desktop.type("y");
    ASSERT_TRUE(reaches(desktop, GameScreen::title));
    // The hunt must stand first: with the operands swapped, a candy already collected would skip
    // it and leave the game on its title screen.
    collected = hunt_candy(desktop) || collected;
  }
  EXPECT_TRUE(collected);
  desktop.type("n");
  EXPECT_EQ(process.final_status(), 0);
  // The missing sound must not even cause a message.
  EXPECT_EQ(process.errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Each, RealGame, testing::Values("quarnelb", "quarnelw"),
                         [](const auto& instance) { return instance.param; });

}  // namespace
}  // namespace tests
