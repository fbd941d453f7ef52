#include "stereograms/depth_objects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace stereograms {
namespace {

using std::numbers::pi;

// In glyph coordinates. Its edges are not part of it, not even where two boxes touch.
struct Box {
  double left;
  double right;
  double bottom;
  double top;
};

constexpr Box block_glyph_boxes[] = {
    {-35, -5, 20, 30},    // the first glyph's top bar
    {-35, -5, -5, 5},     // middle bar
    {-35, -5, -30, -20},  // bottom bar
    {-35, -25, 5, 20},    // upper upright
    {-15, -5, -20, -5},   // lower upright
    {5, 35, 20, 30},      // the second glyph's top bar
    {5, 35, -5, 5},       // middle bar
    {5, 35, -30, -20},    // bottom bar
    {5, 15, 5, 20},       // upper upright
    {25, 35, -20, -5},    // lower upright
};

constexpr Box word_boxes[] = {
    {-70, -60, -20, 20},  // left upright
    {-40, -30, -20, 20},  // right upright
    {30, 70, 10, 20},     // bar
    {45, 55, -20, 10},    // stem
};

bool between(double low, double value, double high) { return low < value && value < high; }

bool in_any(std::span<const Box> boxes, double x, double y) {
  return std::ranges::any_of(boxes, [=](const Box& box) {
    return between(box.bottom, y, box.top) && between(box.left, x, box.right);
  });
}

// The band from the top of the word's left upright to the foot of its right one.
bool in_diagonal(double a, double b) {
  const double b1 = (a + 60) * -1.375 + 20;   // upper edge
  const double b2 = (a + 60) * -1.375 + 7.5;  // lower edge
  return between(-60, a, -40) && between(b2, b, b1);
}

double wave(double position, double period) { return std::cos(((2 * pi) * position) / period); }

}  // namespace

Section block_glyph_pair(const Parameters& p, double y) {
  const double y2 = -p.p4 * y;  // x2 and y2 are glyph coordinates
  return [=](double x) {
    const double x2 = p.p3 * x;
    return in_any(block_glyph_boxes, x2, y2) ? p.p1 : p.p0;
  };
}

Section word_relief(const Parameters& p, double y) {
  const double b = -p.p4 * y;  // a and b are glyph coordinates
  return [=](double x) {
    const double a = p.p3 * x;
    const double r = std::sqrt(a * a + b * b);
    const bool in_ring = between(10, r, 20);
    return in_ring || in_any(word_boxes, a, b) || in_diagonal(a, b) ? p.p1 : p.p0;
  };
}

Section sunburst(const Parameters& p, double y) {
  return [=](double x) {
    const double beta = std::atan2(y, x);
    return std::sin(p.p2 * beta) * p.p1 + p.p0;
  };
}

Section egg_crate(const Parameters& p, double y) {
  const double wave_of_y = wave(y, p.p2);
  return [=](double x) { return (2 - wave(x, p.p2) - wave_of_y) * p.p1 + p.p0; };
}

Section ring_ripple(const Parameters& p, double y) {
  return [=](double x) {
    const double r = std::sqrt(x * x + y * y);
    return p.p0 - wave(r, p.p2) * p.p1;
  };
}

}  // namespace stereograms
