/*
 * Runs small programs on scripted answers and checks how numbers are read from them, refused and
 * asked for again. Each case hands `run` a body with its input, then compares the prompts, error
 * text and exit status kept in the Outcome.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/program.h"
#include "tests/support/scripted_host.h"

namespace tests {
namespace {

using namespace platform;

TEST(Console, AnswersMayShareALineOrComeAfterEmptyOnes) {
  const Outcome outcome = run(
      [] {
        // The blank lines before this answer are skipped and cost no second prompt.
        EXPECT_EQ(ask_integer("a (5): "), -2147483648);
        // A leading zero does not mean octal: "+010" is 10, not 8.
        EXPECT_EQ(ask_integer("b: "), 10);
        EXPECT_EQ(ask_real("c: "), -0.5);
        // 1e-999 is too small for a double and counts as 0, while 1e999 is refused further down.
        EXPECT_EQ(ask_two_reals("d: "), (std::array{1e3, 0.0}));
      },
      {.answers = "\n \n-2147483648 +010\t-.5\r\n1e3\n1e-999"});
  EXPECT_EQ(outcome.output, "a (5): b: c: d: ");
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.status, 0);
}

// The answer 7 must come from the line after the bad one.
void expect_refused_once(const std::string& bad, const std::function<double()>& ask) {
  SCOPED_TRACE(bad.substr(0, 20));
  // If only the bad word were dropped, the next number read would be 1. The second 7 serves
  // questions that want a pair.
  const Outcome outcome = run([&] { EXPECT_EQ(ask(), 7); }, {.answers = bad + " 1 2\n7 7\n"});
  EXPECT_EQ(outcome.output, "? ? ");
  EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1);
  EXPECT_TRUE(outcome.ended_itself);
}

TEST(Console, ABadAnswerCostsItsLineAndThePromptIsRepeated) {
  for (const char* bad : {"abc", "1.5", "1e3", "12x", "-", "2147483648", "-99999999999999999999"}) {
    expect_refused_once(bad, [] { return ask_integer("? "); });
  }
  for (const char* bad : {"abc", "nan", "inf", "1e999", "1,5", "1e", "."}) {
    expect_refused_once(bad, [] { return ask_real("? "); });
  }
  // One bad half refuses the pair, so the good 3 must not survive into the second try.
  expect_refused_once("3 x", [] { return ask_two_reals("? ")[0]; });
  expect_refused_once("3", [] {
    return ask_integer("? ", [](int n) { return n == 7 ? Objection() : "Only 7 will do."; });
  });
}

// One number is there where two are needed, so the program must end inside the question, before
// initgraph.
TEST(Console, InputThatEndsEarlyIsAFailureWithoutAWindow) {
  const Outcome outcome = run(
      [] {
        ask_two_reals("? ");
        initgraph();
      },
      {.answers = "1\n"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.errors, "");
  EXPECT_FALSE(outcome.window_opened);
}

}  // namespace
}  // namespace tests
