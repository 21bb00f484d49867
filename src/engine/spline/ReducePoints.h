#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

/// Thins a polyline (Douglas-Peucker): keeps both ends, and leaves no dropped point farther than `tolerance` from it.
std::vector<Vec3> ReducePoints(std::span<const Vec3> points, float tolerance);
