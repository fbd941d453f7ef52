/*
 * Checks how long pauses last, how often they sleep and when they refresh the window. The programs
 * run under a scripted host that reports the seconds passed, the sleeps and each picture shown,
 * and `stall` stands for time a program spends working.
 */
#include "platform/pacing.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;

// A count of 10'000'000 lasts one second, so each call here asks for 10 microseconds. Sleeping in
// every call would give 100'000 sleeps; the short pauses must be gathered into fewer than 300.
TEST(Pacing, TinyPausesAddUpWithFewSleepsAndSixtyRefreshesASecond) {
  int shows = 0;
  const Outcome outcome = run_in_window(
      [] {
        for (int i = 0; i < 100'000; ++i) busy_wait(100);
      },
      {.on_show = [&](const Picture&) { ++shows; }});
  EXPECT_NEAR(outcome.seconds, 1, 0.01);
  EXPECT_NEAR(shows, 60, 2);
  EXPECT_LT(outcome.sleeps, 300);
}

TEST(Pacing, ACountOfZeroOrLessIsNoPause) {
  const Outcome outcome = run_in_window([] {
    busy_wait(0);
    busy_wait(INT32_MIN);
  });
  EXPECT_EQ(outcome.sleeps, 0);
}

// 125 delays of 8 ms make one second. Were the 1 ms of work added to each round, the total would
// be 1.125 seconds.
TEST(Pacing, DrawingBetweenDelaysDoesNotSlowThePace) {
  const Outcome outcome = run_in_window([] {
    for (int i = 0; i < 125; ++i) {
      stall(1ms);
      delay(8);
    }
  });
  EXPECT_NEAR(outcome.seconds, 1, 0.002);
}

// Lost time must not be made up by shortening the next pause. Both kinds of pause ask for 16 ms,
// since 160'000 counts are 0.016 seconds.
TEST(Pacing, NothingRushesAfterAStallOrAKeyWait) {
  const auto expect_full_length = [](auto pause) {
    const double start = seconds_passed();
    pause();
    EXPECT_NEAR(seconds_passed() - start, 0.016, 0.0001);
  };
  const Outcome outcome = run_in_window(
      [&] {
        stall(10ms);
        expect_full_length([] { delay(16); });
        stall(100ms);
        expect_full_length([] { busy_wait(160'000); });
        getch();
        expect_full_length([] { delay(16); });
      },
      {.at_waits = "x"});
  EXPECT_TRUE(outcome.ended_itself);
}

TEST(Pacing, ADelayShowsTheScreenAtItsStart) {
  // Starts well above the limit, so a red pixel that is never shown fails the check.
  double first_seen = 1;
  run_in_window(
      [] {
        putpixel(0, 0, red);
        delay(16);
      },
      {.on_show = [&](const Picture& picture) {
        if (picture[0][0] == red) first_seen = std::min(first_seen, seconds_passed());
      }});
  EXPECT_LT(first_seen, 0.001);
}

// Uncut, this pause would last about 215 seconds.
TEST(Pacing, ClosingTheWindowCutsALongPauseShort) {
  const Outcome outcome = run_in_window([] { busy_wait(INT32_MAX); }, {.close_at = 1s});
  EXPECT_NEAR(outcome.seconds, 1, 0.05);
  EXPECT_EQ(outcome.status, 0);
}

}  // namespace
}  // namespace tests
