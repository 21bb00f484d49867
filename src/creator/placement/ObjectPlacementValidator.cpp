/*
 * Judges a place by three tests in turn, and the first that fails refuses it: rail points against
 * the box of the prop's models, obstacles against the box of its collider, and the models' box
 * against the ground's edges. Both boxes are recentred on the position asked about, so the prop
 * need not stand there yet.
 */
#include "creator/placement/ObjectPlacementValidator.h"

#include "creator/builder/JourneyMaker.h"
#include "creator/placement/GridObject.h"
#include "engine/physics/Collider.h"

namespace Cindergrove::ObjectPlacement {

namespace {

/// Faces count as inside.
bool Holds(const Bounds& box, Vec3 point) {
    return box.min.x <= point.x && point.x <= box.max.x && box.min.y <= point.y && point.y <= box.max.y &&
           box.min.z <= point.z && point.z <= box.max.z;
}

/// Touching counts as overlapping.
bool Overlaps(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

// Keeps the size and replaces the centre: a box of size (4, 2, 4) moved to (10, 0, 15) spans x 8
// to 12, y -1 to 1 and z 13 to 17.
Bounds MovedTo(const Bounds& box, Vec3 centre) { return Bounds::FromCenter(centre, box.Size()); }

}  // namespace

void JourneyMakerObjectPlacementValidator::Describe(TypeBuilder<JourneyMakerObjectPlacementValidator>& type) {
    type.Field("journeyMaker", &JourneyMakerObjectPlacementValidator::journeyMaker);
}

bool JourneyMakerObjectPlacementValidator::IsPlacementValid(const GridObject& gridObject, Vec3 position) const {
    const Bounds footprint = MovedTo(gridObject.LocalBounds(), position);
    const Ref<Collider> collider = gridObject.GetComponent<Collider>();
    // A prop without a collider is tested with its models' box instead.
    const Bounds hull = MovedTo(collider ? collider->GetBounds() : footprint, position);

    for (const Ref<TrainRails>& piece : *journeyMaker->RailSegments()) {
        for (const Vec3& point : piece->Points()) {
            if (Holds(footprint, point)) return false;
        }
    }
    for (const Ref<Collider>& obstacle : journeyMaker->EnvironmentObstacles()) {
        // Skipping the prop's own collider keeps an already registered prop from blocking itself.
        if (obstacle && obstacle != collider && Overlaps(obstacle->GetBounds(), hull)) return false;
    }
    const Bounds ground = journeyMaker->GroundBounds();
    // Height is left out, and an edge flush with the ground's edge passes.
    return !(ground.min.x > footprint.min.x || ground.min.z > footprint.min.z || ground.max.x < footprint.max.x ||
             ground.max.z < footprint.max.z);
}

}  // namespace Cindergrove::ObjectPlacement
