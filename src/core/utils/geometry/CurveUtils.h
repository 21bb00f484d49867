#pragma once

#include "core/utils/Utils.h"
#include "engine/math/AnimationCurve.h"

namespace Quobbin::Utils {

/// Half the width of the difference quotient.
inline constexpr float Delta = 0.000001f;

/// Between the curve's first key and its last. Throws for a curve without keys.
float Differentiate(const AnimationCurve& curve, float x);
float Differentiate(const AnimationCurve& curve, float x, float xMin, float xMax);
/// At `resolution` even steps over [0, 1).
std::vector<float> GetPointSlopes(const AnimationCurve& curve, int resolution);
/// `smoothing` is how far the result may stray from those slopes in order to need fewer keys.
AnimationCurve Derivative(const AnimationCurve& curve, int resolution, float smoothing);
/// By the trapezoid rule.
float Integrate(const AnimationCurve& curve, float xStart, float xEnd, int sliceCount);

}  // namespace Quobbin::Utils
