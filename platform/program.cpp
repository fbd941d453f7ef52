/*
 * Turns the way a program ends into an exit status, and opens its window with the drawing,
 * keyboard and pacing state reset.
 */
#include "platform/program.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "platform/screen.h"

namespace platform {
namespace {

std::string program_name;

struct ClosesGraphics {
  ~ClosesGraphics() { closegraph(); }
};

}  // namespace

int run_program(const std::string& name, const std::function<void()>& program) {
  program_name = name;
  try {
    // Being inside the try, it closes the window before a handler runs, so the failure message
    // follows the closing.
    const ClosesGraphics on_every_way_out;
    program();
  } catch (const host::WindowClosed&) {
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

void initgraph() {
  host::open(program_name);
  reset_screen();
  reset_keyboard();
  reset_pacing();
}

void closegraph() { host::close(); }

}  // namespace platform
