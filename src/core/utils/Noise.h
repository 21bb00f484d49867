/*
 * Looping noise whose keys are drawn once, at construction, so the same t gives the same value for
 * as long as the object lives.
 */
#pragma once

#include <vector>

#include "core/utils/Easing.h"
#include "core/utils/Utils.h"
#include "engine/math/Random.h"

namespace Quobbin::Noise {

/// Random keys, each component in 0..1, blended smoothly into a loop of period 1.
template <class T>
class Looping {
public:
    // A negative count becomes 0 here, as it would otherwise convert to a huge size.
    explicit Looping(int steps) : keyValues(std::max(steps, 0)) {
        for (T& key : keyValues) Randomise(key);
    }

    /// Throws for a noise without keys.
    T Evaluate(float t) const {
        if (keyValues.empty()) throw std::out_of_range("The noise has no keys");
        const float place = Utils::Mod(t, 1.0f) * keyValues.size();
        const std::size_t index = FloorToInt(place);
        const float blend = Easing::Quadratic::InOut(place - index);
        // With 4 keys, t = 0.9 gives place 3.6, so key 3 blends into key 0. The first modulo
        // covers a place that rounds up to the key count.
        return Lerp(keyValues[index % keyValues.size()], keyValues[(index + 1) % keyValues.size()], blend);
    }

private:
    static void Randomise(float& key) { key = Random::Value(); }
    static void Randomise(FloatVector auto& key) {
        for (int axis = 0; axis < key.length(); ++axis) Randomise(key[axis]);
    }

    std::vector<T> keyValues;
};

using D1 = Looping<float>;
using D2 = Looping<Vec2>;
using D3 = Looping<Vec3>;

}  // namespace Quobbin::Noise

namespace Noise = Quobbin::Noise;
