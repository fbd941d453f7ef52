// Keys typed into the window. They queue in order, fifteen at the most.
#pragma once

namespace platform {

// Whether a code is waiting for getch.
bool kbhit();

// Shows the screen, waits for a key and gives its character. An arrow, function or navigation key
// gives 0, and its PC scan code on the next call.
int getch();

// For the platform's own use.
void reset_keyboard();
void collect_keys();

}  // namespace platform
