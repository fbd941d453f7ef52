#include "platform/keyboard.h"

#include <cstddef>
#include <deque>

#include "platform/host.h"
#include "platform/screen.h"

namespace platform {
namespace {

// Small on purpose: a held key must not build up seconds of backlog.
constexpr std::size_t buffer_size = 15;

std::deque<host::Key> buffer;

}  // namespace

bool kbhit() {
  collect_keys();
  return !buffer.empty();
}

int getch() {
  show_screen();
  while (!kbhit()) host::sleep_until_event();

  host::Key& key = buffer.front();
  const int code = key.character;
  if (code == 0) {
    key = {.character = key.scan_code};
  } else {
    buffer.pop_front();
  }
  return code;
}

void reset_keyboard() { buffer.clear(); }

void collect_keys() {
  while (const auto key = host::take_key()) {
    if (buffer.size() < buffer_size) buffer.push_back(*key);
  }
}

}  // namespace platform
