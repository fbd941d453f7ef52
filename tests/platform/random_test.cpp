/*
 * Checks the range of the random numbers and which bits of the seed matter, by comparing long
 * sequences.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tests {
namespace {

using namespace platform;

std::vector<int> sequence(std::int64_t seed) {
  // The qualified name keeps this call apart from the C library's srand.
  platform::srand(seed);
  // With 32768 possible values, each is expected about 15 times, so both ends of the range should
  // turn up.
  std::vector<int> numbers(500'000);
  std::ranges::generate(numbers, platform::rand);
  return numbers;
}

TEST(Random, CoversItsRangeAndDependsOnTheSeedsLow16Bits) {
  const std::vector<int> numbers = sequence(1);
  EXPECT_EQ(std::ranges::min(numbers), 0);
  EXPECT_EQ(std::ranges::max(numbers), 32767);
  EXPECT_EQ(numbers, sequence(0x10001));
  EXPECT_NE(numbers, sequence(2));
}

}  // namespace
}  // namespace tests
