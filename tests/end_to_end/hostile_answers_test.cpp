/*
 * Feeds programs extreme, malformed and out-of-range answers and checks that each run still opens
 * its window and ends with status 0. Refused answers are counted by the lines of the error output.
 * A run that does not end on a key is closed after 1.5 seconds and has a quarter of a second to
 * obey.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "animations/programs.h"
#include "maze/programs.h"
#include "stereograms/programs.h"
#include "surfaces/programs.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace animations;
using namespace std::string_literals;
using maze::morzant;

struct Case {
  void (*program)();
  std::string answers;
  int refusals;
};

// A refused answer is asked for again, so every list ends with answers that are accepted. In the
// first morzant case six sides are refused before 16, then the thicknesses 8 and -1 before 7,
// which makes 8. An empty line is not counted, as the first maffrin case shows. Its s suffix keeps
// the zero byte inside the string.
const std::vector<Case> cases = {
    {stereograms::pelvad01, "-2147483648 2147483647 1e300", 0},
    {stereograms::pelvad02, "15 1 -304.34782608695652", 0},
    {stereograms::pelvad14, "15 1 -1e308", 0},
    {stereograms::pelvad15, "white\n15 1.5\n1 nan\n1e308", 3},
    {surfaces::brenvo2, "1e308 -1.7e308 2147483647 -2147483648", 0},
    {surfaces::brenvo5, "10,30\n-720 1e-320 -1 2147483647", 1},
    {gyvolt, "1002\n2147483647\n1001 1e308\n-1e304\n-3e303 -2147483648", 4},
    {gyvolt, "-2147483648 0 2147483647", 0},
    {sprunel, "1e308 1e308 1 -2147483648", 0},
    {sprunel, "-1e308 -1e308 1 0", 0},
    {maffrin, std::string(100'000, '9') + "\n\xFF\x01\n1\0002\n\n-2147483648"s, 3},
    {maffrin, "2147483647", 0},
    {wevtile, "-1\n-1e-300\n1e308\n1.2e303\n1e303", 4},
    {wevtile, "-0", 0},
    {morzant, "14\n0\n1\n-16\n481\n-2147483648\n16 8\n-1\n7 2147483647", 8},
    {morzant, "480 240\n239 -2147483648", 1},
};

// Most telling under the sanitizers.
TEST(HostileAnswers, AreRefusedOrGiveARunThatCanBeEnded) {
  for (const auto& [program, answers, refusals] : cases) {
    // Shortened because one of the answers is 100,000 digits long.
    SCOPED_TRACE(answers.substr(0, 50));
    const Outcome outcome = run(program, {.answers = answers, .at_waits = "x", .close_at = 1500ms});
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), refusals);
    EXPECT_TRUE(outcome.window_opened);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_LT(outcome.seconds, 1.75);
  }
}

}  // namespace
}  // namespace tests
