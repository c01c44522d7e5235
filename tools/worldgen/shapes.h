#pragma once
// Smooth outlines with a natural ragged edge: a closed curve through control
// points, roughened by deterministic noise, filled into a pixel grid.

#include <cstdint>
#include <vector>

#include "tools/worldgen/description.h"

namespace worldgen {

// Smooth noise in [-1, 1] with features about `scale` pixels apart; the same
// inputs give the same value on every run.
double Noise(double x, double y, double scale, std::uint32_t channel);
// Four octaves of Noise, for coasts and borders that wander at every size.
double FractalNoise(double x, double y, double scale, std::uint32_t channel);

// A closed curve through the points (Catmull-Rom), sampled about every pixel.
std::vector<Point> SmoothClosedCurve(const std::vector<Point>& controls);
// Pushes each point of a closed curve along its normal by up to `amplitude`.
std::vector<Point> Roughen(const std::vector<Point>& curve, double amplitude, std::uint32_t channel);

// Marks the pixels whose centres lie inside the closed polygon (even-odd rule)
// in a width x height grid, one byte a pixel, by setting them to `value`.
void FillPolygon(const std::vector<Point>& polygon, int width, int height, std::vector<std::uint8_t>& grid,
                 std::uint8_t value);

}  // namespace worldgen
