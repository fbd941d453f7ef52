/*
 * Checks how the real window behaves towards the desktop: scaling, repainting, closing, an
 * interrupt and a missing display. The first test draws its reference picture with the scripted
 * host and compares the window with it pixel by pixel. The others need only one corner pixel, or
 * the exit status and error output.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "animations/programs.h"
#include "tests/support/desktop.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;

TEST(Window, StaysExactWhenScaledResizedAndUncovered) {
  const Picture carpet = run(animations::wevtile, {.answers = "10"}).at_waits.at(0);
  Desktop desktop(2000, 1200);
  desktop.start("wevtile", "10");
  const auto shows_carpet = [&] {
    return eventually([&] { return desktop.picture() == carpet && desktop.margins_are_black(); });
  };
  EXPECT_EQ(desktop.window_size(), (Point{1280, 960}));
  EXPECT_TRUE(shows_carpet());
  // The first size has room for the 640 x 480 picture only once, the second for twice that size;
  // both leave margins, which must be black.
  for (const Point size : {Point{901, 1100}, {1999, 1001}}) {
    desktop.resize_window(size);
    EXPECT_TRUE(shows_carpet()) << size;
  }
  desktop.cover_and_uncover_window();
  EXPECT_TRUE(shows_carpet());
}

TEST(Window, RepaintsAndClosesInAKeyWaitALongPauseAndALongDrawing) {
  // One program for each state in the test's name, in the same order. The corner colour shows
  // whether the window is painted.
  const struct {
    const char* name;
    const char* answers;
    Colour corner;
  } cases[] = {{"wevtile", "0", green},
               {"sprunel", "10 60 1 2147483647", yellow},
               {"pelvad14", "15 0 -60", white}};
  Desktop desktop;
  for (const auto& running : cases) {
    SCOPED_TRACE(running.name);
    Process& process = desktop.start(running.name, running.answers);
    const auto is_painted = [&] { return desktop.pixel({0, 0}) == running.corner; };
    EXPECT_TRUE(eventually(is_painted));
    desktop.cover_and_uncover_window();
    EXPECT_TRUE(eventually(is_painted));
    desktop.close_window();
    // Also waits for the program to end, so the next one starts on a desktop without its window.
    EXPECT_EQ(process.final_status(), 0);
  }
}

TEST(Window, CtrlCEndsTheProgramLikeAnyCommand) {
  Desktop desktop;
  Process& process = desktop.start("maffrin", "1000");
  kill(process.id(), SIGINT);
  // A negative status stands for the signal that ended the process, so the program must not catch
  // the interrupt and exit normally.
  EXPECT_EQ(process.final_status(), -SIGINT);
}

TEST(Window, WithoutADisplayTheProgramSaysSoAndFails) {
  Process process({executable("wevtile")}, "10", {});
  EXPECT_EQ(process.final_status(), 1);
  EXPECT_THAT(process.errors(), testing::HasSubstr("No display could be opened"));
}

}  // namespace
}  // namespace tests
