/*
 * Runs programs on a private Xvfb server, sends them keys and window events, and reads their
 * pixels back as palette numbers. The constructor starts the server, learns its display number and
 * connects to it; `start` then finds the program's window through the keyboard focus and stores it
 * for the calls that follow. Those calls therefore need a started program. Requests that change
 * something are followed by XSync, so the server has handled them on return.
 */
#include "tests/support/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <stdexcept>

namespace tests {
namespace {

using platform::palette;
using platform::screen_height;
using platform::screen_width;

// A copy of a part of a window, as 0xRRGGBB.
class Image {
 public:
  Image(Display* display, Window window, Point corner, Point size)
      : image_(XGetImage(display, window, corner.x, corner.y, size.x, size.y, AllPlanes, ZPixmap)) {
    if (!image_) throw std::runtime_error("The window could not be read.");
  }
  // The image belongs to this object alone; a copy would destroy it twice.
  ~Image() { XDestroyImage(image_); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  unsigned long at(int x, int y) const { return XGetPixel(image_, x, y) & 0xFFFFFF; }

  // Walks the square row by row: with a side of 3, i = 5 is column 2 of row 1. One differing pixel
  // makes the whole square no_colour, so blurred scaling is noticed.
  int colour_of_square(int left, int top, int side) const {
    for (int i = 1; i < side * side; ++i) {
      if (at(left + i % side, top + i / side) != at(left, top)) return no_colour;
    }
    const auto* entry = std::ranges::find(palette, at(left, top));
    return entry == palette.end() ? no_colour : static_cast<int>(entry - palette.begin());
  }

 private:
  XImage* image_;
};

struct Placement {
  int scale;
  Point corner;
};

// Finds the largest whole scale that fits and centres the picture. A window of 1300 by 1000 gives
// scale 2 and the corner (10, 20). In a window smaller than the screen the scale stays 1 and the
// corner turns negative.
Placement placement_in(Point window) {
  const int scale = std::max(1, std::min(window.x / screen_width, window.y / screen_height));
  return {scale, {(window.x - scale * screen_width) / 2, (window.y - scale * screen_height) / 2}};
}

std::string display_of(const Process& server) {
  // The server writes its display number and a newline to standard output. Waiting for the newline
  // keeps a half-written number from being parsed.
  if (!eventually([&] { return server.output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + server.errors());
  }
  return ":" + std::to_string(std::stoi(server.output()));
}

}  // namespace

// Holds the link to the server and the window under test. The error handler it installs holds for
// the whole process; Xlib's own would end the process at the first error.
struct Desktop::Connection {
  explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
    if (!display) throw std::runtime_error("Xvfb could not be reached.");
    // Windows come and go under our hands; the call that meets a dead one reports it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~Connection() { XCloseDisplay(display); }

  // Without a window manager, a program takes the keyboard itself once its window is up.
  Window focused_window() const {
    Window focus = None;
    int ignored = 0;
    XGetInputFocus(display, &focus, &ignored);
    // Focus on the root window, or following the pointer, means that no program has taken it.
    return focus == PointerRoot || focus == DefaultRootWindow(display) ? None : focus;
  }

  // The name is turned into a key code by the layout in force, so the same name may press another
  // key after a change of layout.
  void send_key(const std::string& key, bool down) const {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(key.c_str())), down, 0);
    XSync(display, False);
  }

  Display* display;
  Window window = None;
};

// The members are built in the order of their declaration, so the server runs before its display
// number is read. They are destroyed in reverse: program, connection, server.
Desktop::Desktop(int width, int height)
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
               std::to_string(width) + "x" + std::to_string(height) + "x24"},
              "", {}),
      display_variable_("DISPLAY=" + display_of(server_)),
      x_(std::make_unique<Connection>(display_of(server_))) {}

// Defined here because destroying the unique_ptr needs the complete Connection.
Desktop::~Desktop() = default;

// The Process stays owned by the Desktop, and the reference ends with the next `start` or `stop`.
Process& Desktop::start(const std::string& name, const std::string& answers,
                        std::vector<std::string> environment) {
  // The old window must have lost the focus first, or it would be taken for the new one.
  stop();
  environment.push_back(display_variable_);
  Process& program = program_.emplace(std::vector{executable(name)}, answers, environment);
  // Also stops waiting when the program has exited, so a failed start is reported without delay.
  eventually([&] {
    x_->window = x_->focused_window();
    return x_->window != None || program.status();
  });
  if (x_->window == None) throw std::runtime_error(name + " has no window: " + program.errors());
  return program;
}

void Desktop::stop() {
  program_.reset();
  eventually([&] { return x_->focused_window() == None; });
}

void Desktop::hold(const std::string& key) { x_->send_key(key, true); }

void Desktop::release(const std::string& key) { x_->send_key(key, false); }

void Desktop::press(const std::string& key) {
  hold(key);
  release(key);
}

void Desktop::type(std::string_view letters_and_blanks) {
  // A letter is its own X11 key name, but a blank is called "space".
  for (const char key : letters_and_blanks) press(key == ' ' ? "space" : std::string(1, key));
}

void Desktop::set_keyboard_layout(const std::string& layout) {
  Process command({"setxkbmap", layout}, "", {display_variable_});
  if (command.final_status() != 0) throw std::runtime_error("setxkbmap: " + command.errors());
}

std::string Desktop::window_title() {
  XTextProperty property{};
  if (!XGetWMName(x_->display, x_->window, &property)) return "";
  std::string title(property.value, property.value + property.nitems);
  XFree(property.value);
  return title;
}

Point Desktop::window_size() {
  // Zeroed, so a window that has gone reads as 0 by 0.
  XWindowAttributes attributes{};
  XGetWindowAttributes(x_->display, x_->window, &attributes);
  return {attributes.width, attributes.height};
}

void Desktop::resize_window(Point size) {
  XMoveResizeWindow(x_->display, x_->window, 0, 0, size.x, size.y);
  XSync(x_->display, False);
}

// A larger window is laid on top and removed at once, so the program has to restore what was
// covered.
void Desktop::cover_and_uncover_window() {
  const Window cover = XCreateSimpleWindow(x_->display, DefaultRootWindow(x_->display), 0, 0, 4000,
                                           4000, 0, 0, 0x123456);
  XMapRaised(x_->display, cover);
  XDestroyWindow(x_->display, cover);
  XSync(x_->display, False);
}

// Sends the message a window manager sends when a user closes a window. The program can then end
// by itself, which destroying the window would not allow.
void Desktop::close_window() {
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = x_->window;
  request.xclient.message_type = XInternAtom(x_->display, "WM_PROTOCOLS", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] =
      static_cast<long>(XInternAtom(x_->display, "WM_DELETE_WINDOW", False));
  XSendEvent(x_->display, x_->window, False, NoEventMask, &request);
  XSync(x_->display, False);
}

// Pixels outside the area are left at 0, which is also a palette number, so callers should look
// only inside it.
Picture Desktop::picture(const Area& area) {
  const auto [scale, corner] = placement_in(window_size());
  // Edges are inclusive, hence the + 1. The image starts at the area's corner, so offsets into it
  // are relative while the picture keeps screen coordinates.
  const Image image(x_->display, x_->window,
                    {corner.x + area.left * scale, corner.y + area.top * scale},
                    {(area.right - area.left + 1) * scale, (area.bottom - area.top + 1) * scale});
  Picture picture{};
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      picture[y][x] =
          image.colour_of_square((x - area.left) * scale, (y - area.top) * scale, scale);
    }
  }
  return picture;
}

int Desktop::pixel(Point point) {
  return picture({point.x, point.y, point.x, point.y})[point.y][point.x];
}

// True as well when the window has no margins, as at 640 by 480.
bool Desktop::margins_are_black() {
  const Point size = window_size();
  const auto [scale, corner] = placement_in(size);
  const Image image(x_->display, x_->window, {0, 0}, size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const bool in_picture = x >= corner.x && x < corner.x + scale * screen_width &&
                              y >= corner.y && y < corner.y + scale * screen_height;
      if (!in_picture && image.at(x, y) != 0) return false;
    }
  }
  return true;
}

}  // namespace tests
