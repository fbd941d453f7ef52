// Height functions: each gives z at the grid point (x, y) for the amplitude sgn.
#pragma once

namespace surfaces {

constexpr int r = 20;  // grid steps from the centre to an edge
constexpr int grid_step = 4;

using Height = double (*)(double x, double y, double sgn);

double bell(double x, double y, double sgn);
double crater(double x, double y, double sgn);
double damped_ripple(double x, double y, double sgn);
double ripple(double x, double y, double sgn);
double cone(double x, double y, double sgn);

}  // namespace surfaces
