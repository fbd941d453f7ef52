/*
 * Presses keys on a desktop and compares the codes that a small echo program receives. The echo
 * prints each code followed by a space and ends on q, which it does not print. Most tests
 * therefore finish through codes_received, which presses q and reads the output once the program
 * has ended.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tests/support/desktop.h"

namespace tests {
namespace {

const std::string key_echo = "../tests/key_echo";

std::string codes_received(Desktop& desktop, Process& echo) {
  desktop.press("q");
  EXPECT_EQ(echo.final_status(), 0);
  return echo.output();
}

// The modifier must be down before the key and stay down until after it, or the key would arrive
// unmodified.
void press_with(Desktop& desktop, const std::string& modifier, const std::string& key) {
  desktop.hold(modifier);
  desktop.press(key);
  desktop.release(modifier);
}

TEST(RealKeys, GiveTheCodesOfAPc) {
  Desktop desktop;
  Process& echo = desktop.start(key_echo, "");
  for (const char* key : {"s", "Return", "Escape", "BackSpace", "Tab", "Up", "F1", "KP_Left"}) {
    desktop.press(key);
  }
  // Eight keys give eleven codes, because Up, F1 and the keypad's Left each send a 0 first, as in
  // 0 72 for Up.
  EXPECT_EQ(codes_received(desktop, echo), "115 13 27 8 9 0 72 0 59 0 75 ");
}

TEST(RealKeys, ModifiersChangeCharactersButAreNoKeysAndNorAreShortcuts) {
  Desktop desktop;
  Process& echo = desktop.start(key_echo, "");
  for (const char* key : {"Shift_L", "Control_L", "Alt_L", "Super_L"}) desktop.press(key);
  press_with(desktop, "Alt_L", "Tab");
  press_with(desktop, "Alt_L", "a");
  press_with(desktop, "Super_L", "a");
  press_with(desktop, "Shift_L", "s");
  for (const char* key : {"Caps_Lock", "l", "Caps_Lock"}) desktop.press(key);
  // Only Shift with s and the l under Caps Lock arrive, as S and L; the lone modifiers and the Alt
  // and Super combinations leave no trace.
  EXPECT_EQ(codes_received(desktop, echo), "83 76 ");
}

TEST(RealKeys, FollowTheLayout) {
  Desktop desktop;
  desktop.set_keyboard_layout("de");
  Process& echo = desktop.start(key_echo, "");
  desktop.press("y");
  press_with(desktop, "Shift_L", "7");
  // On a German keyboard Shift with 7 gives a slash, which is code 47.
  EXPECT_EQ(codes_received(desktop, echo), "121 47 ");
}

TEST(RealKeys, AHeldKeyRepeatsButNotTheEnterOfTheLastAnswer) {
  Desktop desktop;
  // Held before the program starts, like an Enter that is still down from the last answer.
  desktop.hold("Return");
  Process& echo = desktop.start(key_echo, "");
  std::this_thread::sleep_for(std::chrono::seconds(1));  // until it has begun to repeat
  desktop.release("Return");
  desktop.press("a");
  desktop.hold("Return");
  // The 97 must come first: none of the repeats from before the release may be printed. Later
  // repeats may go on, so only the beginning is compared.
  EXPECT_TRUE(eventually([&] { return echo.output().starts_with("97 13 13 13 "); }))
      << echo.output();
}

}  // namespace
}  // namespace tests
