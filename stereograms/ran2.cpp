/*
 * Draws numbers from two generators whose outputs are mixed through a table of 32 entries. All
 * progress is kept in the caller's RandomState, so equal states give equal sequences. A state
 * whose idum is 0 or less is initialised by its next draw.
 */
#include "stereograms/ran2.h"

#include <algorithm>

namespace stereograms {
namespace {

struct Generator {
  std::int32_t multiplier;
  std::int32_t modulus;
};

constexpr Generator first = {40014, 2147483563};
constexpr Generator second = {40692, 2147483399};
constexpr int warm_up_steps = 8;
// Rounded up, so that the largest output, 2147483562, divided by 67108862 picks entry 31 and not
// 32.
constexpr std::int32_t outputs_per_entry = 1 + (first.modulus - 1) / 32;
constexpr double largest_result = 0.99999988;

std::int32_t advance(std::int32_t& value, Generator generator) {
  value = static_cast<std::int32_t>(std::int64_t{value} * generator.multiplier % generator.modulus);
  return value;
}

void initialise(RandomState& state) {
  // Negating as unsigned avoids an overflow for the lowest 32-bit value, which stays negative and
  // then becomes 1.
  const auto negated = static_cast<std::int32_t>(0U - static_cast<std::uint32_t>(state.idum));
  state.idum = std::max(negated, 1);
  state.idum2 = state.idum;
  for (int step = 0; step < warm_up_steps; ++step) advance(state.idum, first);
  std::generate(state.iv.rbegin(), state.iv.rend(), [&] { return advance(state.idum, first); });
  state.iy = state.iv[0];
}

}  // namespace

double ran2(RandomState& state) {
  if (state.idum <= 0) initialise(state);
  std::int32_t& entry = state.iv[state.iy / outputs_per_entry];
  state.iy = entry - advance(state.idum2, second);
  // The old entry has gone into the output above, so its place may be refilled only now.
  entry = advance(state.idum, first);
  if (state.iy < 1) state.iy += first.modulus - 1;
  return std::min((1.0 / first.modulus) * state.iy, largest_result);
}

}  // namespace stereograms
