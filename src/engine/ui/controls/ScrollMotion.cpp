/*
 * Works out where content goes along one direction, both under a finger and after its release. The
 * caller keeps position and velocity between steps. Both ways build on `Correction`, which is 0
 * within the range and otherwise the signed move to the nearer end.
 */
#include "engine/ui/controls/ScrollMotion.h"

#include "engine/math/SmoothDamp.h"

namespace {

/// The share of a finger's movement that content follows just beyond an end.
constexpr float Give = 0.5f;
constexpr float RestingSpeed = 1;
constexpr float RestingDistance = 0.1f;

}  // namespace

float ScrollRange::Correction(float position) const { return Clamp(position, lowest, highest) - position; }

float ScrollMotion::Drag(float wanted, const ScrollRange& range) const {
    const float correction = range.Correction(wanted);
    if (ends == ScrollEnds::Unlimited || correction == 0) return wanted;
    if (ends == ScrollEnds::Clamped) return wanted + correction;
    const float pull = std::abs(correction) * Give;
    // In a range from -100 to 0 with a view of 100, a wanted 100 gives a pull of 50 and a position
    // of 100 * 50 / 150 = 33.3. The overshoot stays below the size of the view.
    return wanted + correction - Sign(correction) * range.viewSize * pull / (pull + range.viewSize);
}

float ScrollMotion::Coast(float position, float& velocity, const ScrollRange& range, float deltaTime) const {
    const float correction = range.Correction(position);
    if (ends == ScrollEnds::Elastic && correction != 0) {
        if (std::abs(correction) > RestingDistance) {
            return SmoothDamp(position, position + correction, velocity, springTime, deltaTime);
        }
        // This close to the end the spring is cut short, so that the content comes to an exact
        // rest.
        velocity = 0;
        return Clamp(position, range.lowest, range.highest);
    }
    // The power makes slowing down independent of the frame rate: two half-second steps keep the
    // same share as one of a second.
    velocity *= std::pow(glide, deltaTime);
    if (std::abs(velocity) < RestingSpeed) velocity = 0;
    position += velocity * deltaTime;
    // Elastic content may pass its end here; the next step starts to pull it back.
    if (ends != ScrollEnds::Clamped || range.Correction(position) == 0) return position;
    velocity = 0;
    return Clamp(position, range.lowest, range.highest);
}
