#include "engine/input/FingerRays.h"

namespace {

/// Whether `rider` is a rider's collider parented under the object of `carrier`, and was met inside it.
bool RidesInside(const RaycastHit& rider, const RaycastHit& carrier, const Ray& ray) {
    if (!rider.collider->IsRider()) return false;
    const Transform& riderObject = rider.collider->GetTransform();
    const Transform& carrierObject = carrier.collider->GetTransform();
    if (&riderObject == &carrierObject || !riderObject.IsChildOf(carrierObject)) return false;
    // Back towards the camera from inside, the ray cannot meet the carrier; from behind it, it meets its far side.
    const Ray back(rider.point, -ray.direction);
    return !carrier.collider->Raycast(back, rider.distance - carrier.distance).has_value();
}

}  // namespace

std::vector<RaycastHit> FingerRays::MeetAll(const Ray& ray, float reach, LayerMask layers) {
    std::vector<RaycastHit> nearestFirst = Physics::RaycastAll(ray, reach, layers);
    std::vector<RaycastHit> met;
    met.reserve(nearestFirst.size());
    while (!nearestFirst.empty()) {
        std::size_t next = 0;
        for (std::size_t later = 1; later < nearestFirst.size(); ++later) {
            if (RidesInside(nearestFirst[later], nearestFirst[next], ray)) next = later;
        }
        met.push_back(nearestFirst[next]);
        nearestFirst.erase(nearestFirst.begin() + static_cast<std::ptrdiff_t>(next));
    }
    return met;
}

std::optional<RaycastHit> FingerRays::MeetFirst(const Ray& ray, float reach, LayerMask layers) {
    std::vector<RaycastHit> met = MeetAll(ray, reach, layers);
    if (met.empty()) return std::nullopt;
    return met.front();
}
