#include "platform/pacing.h"

#include <algorithm>
#include <chrono>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace platform {
namespace {

using host::Duration;
using namespace std::chrono_literals;

constexpr Duration time_per_count = 100ns;
constexpr Duration refresh_interval = Duration(1s) / 60;

// Waking up costs processor time, so shorter pauses are saved up and slept in one go.
constexpr Duration shortest_sleep = 5ms;

// How much lateness a pause makes up for. More is a stall or a key wait, and is written off.
// A picture or a tone that is held must keep nearly all its time, whereas a run of tiny pauses has
// to absorb the showing of a large window.
constexpr Duration held_slack = 2ms;
constexpr Duration busy_wait_slack = refresh_interval;

Duration pause_end;  // when the latest pause ended, or is to end
Duration next_refresh;

void refresh() {
  next_refresh = host::now() + refresh_interval;
  show_screen();
  collect_keys();
}

void add_pause(Duration length, Duration slack) {
  const Duration now = host::now();
  if (now - pause_end > slack) pause_end = now;
  pause_end += length;
}

void sleep_out_pause() {
  for (Duration now = host::now(); now < pause_end; now = host::now()) {
    if (now >= next_refresh) {
      refresh();
    } else {
      host::sleep(std::min(pause_end, next_refresh) - now);
    }
  }
}

void hold_screen(Duration length) {
  add_pause(length, held_slack);
  refresh();
  sleep_out_pause();
}

}  // namespace

void delay(int milliseconds) { hold_screen(std::chrono::milliseconds(std::max(milliseconds, 0))); }

void show_frame() { hold_screen(refresh_interval); }

void busy_wait(std::int64_t count) {
  if (count > 0) {
    add_pause(count * time_per_count, busy_wait_slack);
    if (pause_end - host::now() >= shortest_sleep) sleep_out_pause();
  }
  refresh_if_due();
}

void refresh_if_due() {
  if (host::now() >= next_refresh) refresh();
}

void reset_pacing() {
  pause_end = host::now();
  next_refresh = pause_end + refresh_interval;
}

}  // namespace platform
