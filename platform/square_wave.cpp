/*
 * Tone changes are queued by change_tone with the sample at which each is due. For every sample,
 * render first takes the changes then due, then moves the level and phase on. Both work on the
 * same queue, so calls must not overlap.
 */
#include "platform/square_wave.h"

#include <algorithm>
#include <chrono>
#include <ratio>

namespace platform {
namespace {

using Samples = std::chrono::duration<std::int64_t, std::ratio<1, sample_rate>>;

constexpr int lag = 2 * samples_per_block;
constexpr int full_level = 3840;            // of 32767
constexpr int fade_step = full_level / 48;  // a millisecond of fading takes the click away

void apply_due_changes(SquareWave& wave) {
  while (!wave.pending.empty() && wave.pending.front().sample <= wave.samples_rendered) {
    wave.sounding = wave.pending.front().hertz > 0;
    if (wave.sounding) wave.hertz = wave.pending.front().hertz;
    wave.pending.pop_front();
  }
}

}  // namespace

// After a tone, a change keeps its distance in time: 32 ms later is 1536 samples later. After
// silence it falls at least 1024 samples ahead of those rendered.
void change_tone(SquareWave& wave, int hertz, host::Duration time) {
  // Each silence is a fresh start, so the device's clock cannot drift away from the program's.
  const std::int64_t sample =
      wave.latest.hertz > 0
          ? wave.latest.sample + std::chrono::round<Samples>(time - wave.latest.time).count()
          : std::max(wave.latest.sample, wave.samples_rendered + lag);
  wave.latest = {hertz, time, sample};
  wave.pending.push_back(wave.latest);
}

void render(SquareWave& wave, std::span<std::int16_t> samples) {
  for (std::int16_t& sample : samples) {
    apply_due_changes(wave);
    wave.level = std::clamp(wave.level + (wave.sounding ? fade_step : -fade_step), 0, full_level);
    // At 1000 Hz this wraps after 48 samples, 24 high and 24 low.
    wave.phase = (wave.phase + wave.hertz) % sample_rate;
    sample = static_cast<std::int16_t>(wave.phase < sample_rate / 2 ? wave.level : -wave.level);
    ++wave.samples_rendered;
  }
}

}  // namespace platform
