// A private X server on which one shipped program at a time gets real keys and shows real pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/pictures.h"
#include "tests/support/process.h"

namespace tests {

// Stands for a pixel that is off the palette, or not a solid square of the window's pixels.
constexpr int no_colour = 255;

class Desktop {
 public:
  explicit Desktop(int width = 640, int height = 480);
  ~Desktop();

  // Ends the program before, starts this one and waits for its window.
  Process& start(const std::string& name, const std::string& answers,
                 std::vector<std::string> environment = {"SDL_AUDIODRIVER=dummy"});
  void stop();

  // Keys have their X11 names: "a", "Return", "Shift_L".
  void hold(const std::string& key);
  void release(const std::string& key);
  void press(const std::string& key);
  void type(std::string_view letters_and_blanks);
  void set_keyboard_layout(const std::string& layout);

  std::string window_title();
  Point window_size();
  void resize_window(Point size);
  void cover_and_uncover_window();
  void close_window();

  // The picture in the middle of the window, read at its whole-number scale. Only `area` is read.
  Picture picture(const Area& area = {});
  int pixel(Point point);
  bool margins_are_black();

 private:
  struct Connection;  // keeps the macros of X11 away from GoogleTest

  Process server_;
  std::string display_variable_;
  std::unique_ptr<Connection> x_;
  std::optional<Process> program_;
};

}  // namespace tests
