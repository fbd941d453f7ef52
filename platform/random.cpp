/*
 * One shared generator serves all callers, with its default seed until srand.
 */
#include "platform/random.h"

#include <random>

#include "platform/host.h"

namespace platform {
namespace {

std::mt19937 engine;

}  // namespace

// 32768 divides 2^32, so no remainder is favoured.
int rand() { return static_cast<int>(engine() % (largest_rand + 1)); }

void srand(std::int64_t seed) { engine.seed(static_cast<std::uint16_t>(seed)); }

std::int64_t time() { return host::seconds_since_1970(); }

}  // namespace platform
