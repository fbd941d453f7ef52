/*
 * Checks the key buffer and the wait for a key by pressing scripted keys inside a window.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;

// The limit counts keys, not codes: the arrow and the letters a to n make 15 keys but 16 codes,
// and o to z are lost.
TEST(Keyboard, KeepsTheFirstFifteenKeysInOrderAndGivesTwoCodesForAnArrow) {
  std::string codes;
  run_in_window([&] {
    press({.character = 0, .scan_code = 'H'});
    press("abcdefghijklmnopqrstuvwxyz");
    while (kbhit()) codes += static_cast<char>(getch());
  });
  EXPECT_EQ(codes, '\0' + std::string("Habcdefghijklmn"));
}

// No key is scripted, so the wait can end only by the window closing. Pictures are indexed row
// first, hence [6][5] for the point (5, 6).
TEST(Keyboard, AKeyWaitShowsWhatWasDrawnAndEndsWellWhenTheWindowIsClosed) {
  const Outcome outcome = run_in_window([] {
    putpixel(5, 6, red);
    getch();
  });
  EXPECT_EQ(outcome.at_waits.at(0)[6][5], red);
  EXPECT_FALSE(outcome.ended_itself);
  EXPECT_EQ(outcome.status, 0);
}

}  // namespace
}  // namespace tests
