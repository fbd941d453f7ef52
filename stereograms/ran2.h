// The random sequence that places the seed dots: two multiplicative congruential generators,
// combined through a shuffle table.
#pragma once

#include <array>
#include <cstdint>

namespace stereograms {

struct RandomState {
  std::int32_t idum;                  // the first generator; 0 or less asks for a start from -idum
  std::int32_t idum2 = 123456789;     // the second generator
  std::int32_t iy = 0;                // the last output, which picks the next table entry
  std::array<std::int32_t, 32> iv{};  // the shuffle table
};

// The next number, above 0 and below 1.
double ran2(RandomState& state);

}  // namespace stereograms
