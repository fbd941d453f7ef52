/*
 * Builds amplitude schedules as functions that carry their own step or peak.
 */
#include "surfaces/swings.h"

#include <cmath>
#include <numbers>

namespace surfaces {

using std::numbers::pi;

Swing linear_swing(double q) {
  return [q](int k, int ss) { return (ss * q) * k; };
}

Swing cosine_swing(double A) {
  // The sign is not needed, because every sweep begins and ends at -A.
  return [A](int k, int /*ss*/) { return std::cos((k * pi) / last_k) * A; };
}

}  // namespace surfaces
