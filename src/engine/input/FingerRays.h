#pragma once

#include <vector>

#include "engine/physics/Physics.h"

/// What a finger meets along a ray from the camera: the colliders nearest first, except that a rider comes before
/// what it rides on. A rider is a collider marked `rider`, parented under the object of a nearer collider and met
/// inside it, as a bird perched on an engine's cap sits inside the box round the engine.
namespace FingerRays {

/// Everything met, in that order.
std::vector<RaycastHit> MeetAll(const Ray& ray, float reach, LayerMask layers);
/// The first of those.
std::optional<RaycastHit> MeetFirst(const Ray& ray, float reach, LayerMask layers);

}  // namespace FingerRays
