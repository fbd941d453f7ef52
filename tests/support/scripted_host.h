// The tests' host: scripted answers and keys, a virtual clock, and a record of all that was shown
// and played. Everything above the host is the code that ships.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace tests {

using namespace std::chrono_literals;
using platform::Picture;
using platform::host::Duration;

struct Script {
  std::string answers{};
  std::string typed_ahead{};  // keys that are waiting when the window opens
  std::string at_waits{};     // a key for each key wait; at the one after, the window is closed
  Duration close_at = 10min;
  std::int64_t date = 0;  // seconds since 1970
  std::function<void(const Picture&)> on_show{};
};

struct Tone {
  int hertz;
  int milliseconds;
  bool operator==(const Tone&) const = default;
};

struct Outcome {
  int status = 0;
  std::string output;
  std::string errors;
  bool window_opened = false;
  bool ended_itself = false;  // and not because its window was closed
  double seconds = 0;
  int sleeps = 0;
  std::vector<Picture> at_waits;  // what the window showed at each key wait
  std::vector<Tone> tones;
};

Outcome run(const std::function<void()>& program, const Script& script = {});

// The same for a piece of a program, with the window already open.
Outcome run_in_window(const std::function<void()>& piece, const Script& script = {});

// For use during a run.
void press(std::string_view keys);
void press(platform::host::Key key);
void stall(Duration length);
double seconds_passed();

}  // namespace tests
