// Amplitude schedules: how a surface rises and sinks over a sweep of 29 frames.
#pragma once

#include <functional>

namespace surfaces {

constexpr int last_k = 14;  // a sweep counts its frames from -last_k to last_k

// Gives the amplitude of frame k. ss is 1 in the first sweep and changes sign after each.
using Swing = std::function<double(int k, int ss)>;

// In steps of q from -14 q to 14 q in one sweep, and back in the next.
Swing linear_swing(double q);

// From -A up to A and down again in every sweep.
Swing cosine_swing(double A);

}  // namespace surfaces
