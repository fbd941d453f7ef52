#include "surfaces/heights.h"

#include <cmath>
#include <numbers>

namespace surfaces {
namespace {

using std::numbers::pi;

double gaussian(double x, double y) { return std::exp((-x * x - y * y) * 0.00125); }

double radius(double x, double y) { return std::sqrt(x * x + y * y); }

// The sine's argument: a wave every 40 units of radius.
double ripple_phase(double x, double y) { return (pi * radius(x, y)) * 0.05; }

}  // namespace

double bell(double x, double y, double sgn) { return gaussian(x, y) * (130 * sgn); }

double crater(double x, double y, double sgn) {
  return gaussian(x, y) * (((3 * x) * x + y * y) * (0.125 * sgn));
}

// In the figures of revolution, rrr is the radius or its phase, and rr the profile there.

double damped_ripple(double x, double y, double sgn) {
  const double rrr = ripple_phase(x, y);
  const double rr = rrr == 0 ? 1 : std::sin(rrr) / rrr;
  return sgn * rr;
}

double ripple(double x, double y, double sgn) {
  const double rrr = ripple_phase(x, y);
  const double rr = rrr == 0 ? 1 : std::sin(rrr);  // the centre dot stands clear of the rest
  return sgn * rr;
}

double cone(double x, double y, double sgn) {
  const double rrr = radius(x, y);
  const double rr = (r * grid_step) - rrr;
  return sgn * rr;
}

}  // namespace surfaces
