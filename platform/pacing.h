// Pauses that last equally long on every machine and keep the window alive meanwhile. Each counts
// from the end of the one before, so the drawing between them does not slow the pace.
#pragma once

#include <cstdint>

namespace platform {

// Shows the screen at once and pauses.
void delay(int milliseconds);

// Shows the screen at once and holds it for one refresh, 1/60 s.
void show_frame();

// Pauses for 100 ns a count, asleep despite the name, and not at all for 0 or less. However short
// the pauses are, they add up, and the screen is shown about 60 times a second.
void busy_wait(std::int64_t count);

// Shows the screen and attends to the window if that is due. Call it often in a long drawing.
void refresh_if_due();

// For the platform's own use.
void reset_pacing();

}  // namespace platform
