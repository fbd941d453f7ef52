/*
 * Puts questions to the user and turns the words typed into checked numbers. The public functions
 * hand `ask` a reader and the caller's check; the reader takes words through read_number and gives
 * nothing for a bad one. End of input leaves the loop as an exception, since asking again could
 * not succeed.
 */
#include "platform/console.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// As much as a terminal takes in one line. It keeps a pipe from filling the memory with one word.
constexpr int longest_word = 4096;

// The next word, if all of it is a number to `convert`, a function like strtod.
template <typename Number>
std::optional<Number> read_number(auto convert) {
  std::string word;
  // Takes up to one character more than allowed, so that an overlong word shows by its size below.
  if (!(std::cin >> std::setw(longest_word + 1) >> word)) {
    throw std::runtime_error("The input ended before the last answer.");
  }
  char* end = nullptr;
  const Number number = convert(word.c_str(), &end);
  // `end` must lie at the end of the word, which refuses "12abc", and "1.5" as an integer.
  if (word.size() > longest_word || end != word.c_str() + word.size()) return std::nullopt;
  return number;
}

std::optional<int> read_integer() {
  const auto number =
      read_number<long long>([](const char* word, char** end) { return strtoll(word, end, 10); });
  // strtoll clamps on overflow, and the clamped value is still outside int, so huge numbers are
  // refused too.
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<double> read_real() {
  const auto number = read_number<double>(strtod);
  // strtod also accepts "inf" and "nan", and gives infinity for 1e999.
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

std::optional<std::array<double, 2>> read_two_reals() {
  const auto first = read_real();
  if (!first) return std::nullopt;
  const auto second = read_real();
  if (!second) return std::nullopt;
  return std::array{*first, *second};
}

template <typename Answer>
Answer ask(std::string_view prompt, std::optional<Answer> (*read)(), const char* what_is_wanted,
           const std::function<Objection(Answer)>& check = {}) {
  while (true) {
    print(prompt);
    const std::optional<Answer> answer = read();
    // Stands unless a value was read; without a check, any value read is accepted.
    Objection objection = what_is_wanted;
    if (answer) objection = check ? check(*answer) : std::nullopt;
    if (!objection) return *answer;
    std::cerr << *objection << '\n';
    // Otherwise the 5 in "x 5" would answer the repeated prompt.
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
}

}  // namespace

void clrscr() {
  if (isatty(STDOUT_FILENO)) print("\033[H\033[2J");
}

void print(std::string_view text) { std::cout << text << std::flush; }

int ask_integer(std::string_view prompt, const std::function<Objection(int)>& check) {
  return ask(prompt, read_integer, "Type a whole number from -2147483648 to 2147483647.", check);
}

double ask_real(std::string_view prompt, const std::function<Objection(double)>& check) {
  return ask(prompt, read_real, "Type a finite number, such as 10 or 1.5.", check);
}

std::array<double, 2> ask_two_reals(std::string_view prompt) {
  return ask(prompt, read_two_reals, "Type two finite numbers with a blank between them.");
}

}  // namespace platform
