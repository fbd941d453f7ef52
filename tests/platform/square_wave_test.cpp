/*
 * Renders tones block by block, as a sound device would ask for them, and checks the pitch, length
 * and fades of the joined samples.
 */
#include "platform/square_wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;

// Plays the tones back to back while a device fetches its blocks; gives all that is not silence.
std::vector<std::int16_t> record(const std::vector<Tone>& tones) {
  SquareWave wave;
  std::vector<std::int16_t> samples;
  // The first tone begins after some silence and not at time zero.
  Duration time = 17ms;
  // Whole blocks are rendered until they reach `time`, so a tone change is often announced after
  // samples beyond its moment have been fetched. The wave must still keep the length of each tone.
  const auto let_device_catch_up = [&] {
    while (std::ssize(samples) < time * sample_rate / 1s) {
      samples.resize(samples.size() + samples_per_block);
      render(wave, std::span(samples).last(samples_per_block));
    }
  };
  for (const auto [hertz, milliseconds] : tones) {
    let_device_catch_up();
    change_tone(wave, hertz, time);
    time += milliseconds * 1ms;
  }
  let_device_catch_up();
  // This also removes zeros inside the tones, which the tolerance of a millisecond in the length
  // check covers.
  std::erase(samples, 0);
  return samples;
}

// Counts the steps from below zero to above it. With zeros erased, the two sides of a crossing are
// neighbours.
int cycles_in(std::span<const std::int16_t> samples) {
  int cycles = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] > 0;
  return cycles;
}

TEST(SquareWave, TonesHaveTheirPitchAndLengthWhateverTheBlocksAndFadeInAndOut) {
  constexpr int millisecond = sample_rate / 1000;
  // The closing 100 ms of 0 hertz let the last tone fade out within the recording.
  const std::vector<std::int16_t> samples = record({{2000, 32}, {500, 76}, {0, 100}});
  ASSERT_NEAR(std::ssize(samples), (32 + 76) * millisecond, millisecond);
  // 2000 hertz for 32 ms are 64 cycles, and 500 hertz for 76 ms are 38. A cut at either end may
  // cost one.
  EXPECT_NEAR(cycles_in(std::span(samples).first(32 * millisecond)), 64, 1);
  EXPECT_NEAR(cycles_in(std::span(samples).last(76 * millisecond)), 38, 1);
  EXPECT_LT(std::abs(samples.front()), 100);
  EXPECT_LT(std::abs(samples.back()), 100);
}

}  // namespace
}  // namespace tests
