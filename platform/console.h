// The dialogue in the terminal. Answers are separated by white space. A bad one gets a line on
// standard error, the rest of its line is dropped, and the prompt is repeated. If the input ends
// first, so does the program.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why an answer is refused, in one line that says what is allowed; nothing if it is accepted.
using Objection = std::optional<std::string>;

// Empties the terminal. Does nothing if the output goes elsewhere.
void clrscr();

void print(std::string_view text);

// Asks for a 32-bit integer.
int ask_integer(std::string_view prompt, const std::function<Objection(int)>& check = {});

// Asks for a finite number.
double ask_real(std::string_view prompt, const std::function<Objection(double)>& check = {});

// Asks for two finite numbers with one prompt, and for both again if either is bad.
std::array<double, 2> ask_two_reals(std::string_view prompt);

}  // namespace platform
