// Turns tone changes into samples, for a host with an audio device.
//
// A device fetches samples in blocks of about 10 ms, too coarse for a tone of 32 ms. So the wave
// runs a little behind the program and places each change at the sample that its time calls for.
#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include "platform/host.h"

namespace platform {

constexpr int sample_rate = 48000;
constexpr int samples_per_block = 512;

struct ToneChange {
  int hertz = 0;  // 0 is silence
  host::Duration time{};
  std::int64_t sample = 0;
};

struct SquareWave {
  std::deque<ToneChange> pending;
  ToneChange latest;
  std::int64_t samples_rendered = 0;
  bool sounding = false;
  int hertz = 0;  // outlasts `sounding`, for the fade
  int phase = 0;  // a cycle runs from 0 to sample_rate
  int level = 0;
};

void change_tone(SquareWave& wave, int hertz, host::Duration time);

// Gives the next samples.
void render(SquareWave& wave, std::span<std::int16_t> samples);

}  // namespace platform
