// The life of a program: its start, its window and its exit status.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Runs the program and gives its exit status: 0 when it returns or its window is closed, 1 after
// a message when it cannot go on.
int run_program(const std::string& name, const std::function<void()>& program);

// Opens the window, titled with the program's name, on a black screen.
void initgraph();

// Closes the window.
void closegraph();

}  // namespace platform
