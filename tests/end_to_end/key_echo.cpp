// Prints the code of every key until it gets a q, so that the tests can see what a program would.

#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/program.h"

int main() {
  using namespace platform;
  return run_program("KEY_ECHO", [] {
    initgraph();
    for (int code = getch(); code != 'q'; code = getch()) print(std::to_string(code) + " ");
  });
}
