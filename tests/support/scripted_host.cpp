/*
 * Runs a program inside the test process and plays its host from one global stage. run resets the
 * stage, queues the early keys, redirects the standard streams and, when the program is over,
 * copies the results out. In between, the functions in platform::host take keys from the stage and
 * record pictures and tones on it. The virtual clock moves only through these functions and stall.
 * Because the stage is shared, runs must not be nested or overlap.
 */
#include "tests/support/scripted_host.h"

#include <unistd.h>

#include <deque>
#include <iostream>
#include <sstream>

#include "platform/program.h"

namespace tests {
namespace {

// Reading the clock takes time, so that a program without any pause reaches close_at too.
constexpr Duration clock_reading = 100ns;
constexpr Duration time_to_press_a_key = 1s;

struct Stage {
  Script script;
  Outcome outcome;
  Duration clock{};
  std::deque<platform::host::Key> keys;
  Picture shown{};
  int hertz = 0;
  Duration tone_start{};
};

Stage stage;

// Stands in for a standard stream while it lives.
class Redirection {
 public:
  // buffer_ has to be declared before saved_, whose initializer already installs it in the stream.
  explicit Redirection(std::ios& stream, const std::string& contents = "")
      : stream_(stream), buffer_(contents), saved_(stream.rdbuf(&buffer_)) {}
  ~Redirection() { stream_.rdbuf(saved_); }
  std::string text() const { return buffer_.str(); }

 private:
  std::ios& stream_;
  std::stringbuf buffer_;
  std::streambuf* saved_;
};

// The tests themselves may run in a terminal, which clrscr would take for the program's.
std::string as_through_a_pipe(std::string output) {
  const std::string clearing = "\033[H\033[2J";
  while (isatty(STDOUT_FILENO) && output.find(clearing) != std::string::npos) {
    output.erase(output.find(clearing), clearing.size());
  }
  return output;
}

}  // namespace

Outcome run(const std::function<void()>& program, const Script& script) {
  stage = {};
  stage.script = script;
  press(script.typed_ahead);
  const Redirection input(std::cin, script.answers);
  const Redirection output(std::cout);
  const Redirection errors(std::cerr);
  stage.outcome.status = platform::run_program("TEST", [&] {
    program();
    // An exception such as WindowClosed skips this, so the flag stays false.
    stage.outcome.ended_itself = true;
  });
  stage.outcome.output = as_through_a_pipe(output.text());
  stage.outcome.errors = errors.text();
  stage.outcome.seconds = seconds_passed();
  return stage.outcome;
}

Outcome run_in_window(const std::function<void()>& piece, const Script& script) {
  return run(
      [&] {
        platform::initgraph();
        piece();
      },
      script);
}

void press(std::string_view keys) {
  for (const char key : keys) press({.character = static_cast<std::uint8_t>(key)});
}

void press(platform::host::Key key) { stage.keys.push_back(key); }

void stall(Duration length) { stage.clock += length; }

double seconds_passed() { return std::chrono::duration<double>(stage.clock).count(); }

}  // namespace tests

namespace platform::host {

using tests::stage;

void open(const std::string& /*title*/) { stage.outcome.window_opened = true; }

void close() {}

void show(const Picture& picture) {
  stage.shown = picture;
  if (stage.script.on_show) stage.script.on_show(picture);
}

std::optional<Key> take_key() {
  // The closing time is checked before the queue, so waiting keys cannot keep the window open.
  if (stage.clock >= stage.script.close_at) throw WindowClosed{};
  if (stage.keys.empty()) return std::nullopt;
  const Key key = stage.keys.front();
  stage.keys.pop_front();
  return key;
}

// A tone is recorded when the next call ends it: 1000 Hz at 2 s and then 0 at 2.05 s give {1000,
// 50}. One that still sounds when the run ends is not recorded.
void play(int hertz) {
  if (stage.hertz > 0) {
    const auto length = round<std::chrono::milliseconds>(stage.clock - stage.tone_start);
    stage.outcome.tones.push_back({stage.hertz, static_cast<int>(length.count())});
  }
  stage.hertz = hertz;
  stage.tone_start = stage.clock;
}

Duration now() { return stage.clock += tests::clock_reading; }

std::int64_t seconds_since_1970() { return stage.script.date; }

void sleep(Duration length) {
  ++stage.outcome.sleeps;
  stage.clock += length;
}

// The number of earlier waits is the index of the key. With "xy", the first two waits take a
// second each and deliver a key, and the third records its picture and then closes the window.
void sleep_until_event() {
  const std::size_t wait = stage.outcome.at_waits.size();
  stage.outcome.at_waits.push_back(stage.shown);
  if (wait >= stage.script.at_waits.size()) throw WindowClosed{};
  stage.clock += tests::time_to_press_a_key;
  tests::press(stage.script.at_waits.substr(wait, 1));
}

}  // namespace platform::host
