/*
 * Decides when two saved records count as the same, allowing for small differences in place and
 * turn, and steps the request that delivers the track map.
 */
#include "creator/persistence/IJourneyMakerPersistanceService.h"

#include <stdexcept>

#include "engine/routines/Waits.h"

namespace {

constexpr float MatchSquaredDistance = 0.01f;
constexpr float MatchTurn = 0.01f;  ///< Of 1 − |dot|.

}  // namespace

bool TrackComparisons::Compare(Vec3 a, Vec3 b) { return SqrDistance(a, b) < MatchSquaredDistance; }

// A quaternion and its negative are the same turn, so the sign of the dot product is dropped.
bool TrackComparisons::Compare(Quat a, Quat b) { return 1 - std::abs(Dot(a, b)) < MatchTurn; }

bool IJourneyMakerPersistanceService::TrackSegment::operator==(const TrackSegment& other) const {
    return TrackComparisons::Compare(startPos, other.startPos) &&
           TrackComparisons::Compare(endPosition, other.endPosition) &&
           TrackComparisons::Compare(startRotation, other.startRotation) &&
           TrackComparisons::Compare(endRotation, other.endRotation);
}

bool IJourneyMakerPersistanceService::Prop::operator==(const Prop& other) const {
    return id == other.id && TrackComparisons::Compare(position, other.position);
}

bool IJourneyMakerPersistanceService::TrackMapRequest::MoveNext() {
    // Only the first call makes the map. Later ones return false and leave it in place, so
    // RunToEnd waits one frame and Current stays readable.
    if (steps++ > 0) return false;
    current = make();
    return true;
}

void IJourneyMakerPersistanceService::TrackMapRequest::Reset() {
    throw std::logic_error("A track map request cannot be reset");
}

TimedRoutine RunToEnd(std::shared_ptr<TrackMapRequest> request) {
    while (request->MoveNext()) co_await NextFrame();
}
