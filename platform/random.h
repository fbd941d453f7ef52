// Random numbers. The C library has the same names, so call these as platform::rand and so on.
#pragma once

#include <cstdint>

namespace platform {

constexpr int largest_rand = 32767;

// The next number, from 0 to largest_rand.
int rand();

// Starts the sequence that belongs to the seed's low 16 bits.
void srand(std::int64_t seed);

// Seconds since 1970.
std::int64_t time();

}  // namespace platform
