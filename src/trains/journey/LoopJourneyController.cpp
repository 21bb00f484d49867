/*
 * Makes a finite row of scenery endless by moving the segment farthest behind the engine to the
 * front of it. The list is kept in order along the x axis, and both moves rely on that order and
 * restore it.
 */
#include "trains/journey/LoopJourneyController.h"

#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"

namespace {

void Move(Transform& moved, Vec3 offset) { moved.SetPosition(moved.Position() + offset); }

}  // namespace

void LoopSegment::Describe(TypeBuilder<LoopSegment>& type) {
    type.Field("environmentSegment", &LoopSegment::environmentSegment);
    type.Field("railNodesParent", &LoopSegment::railNodesParent);
    type.Field("interactables", &LoopSegment::interactables);
    type.Field("cameraFocusPoints", &LoopSegment::cameraFocusPoints);
}

void LoopSegment::Shift(Vec3 offset) const {
    Move(*environmentSegment, offset);
    // Only the children are moved, not the parent, and the track is shifted separately by the same
    // offset.
    for (Transform& node : railNodesParent->Children()) Move(node, offset);
    if (const auto rails = railNodesParent->GetComponentInParent<TrainRails>()) rails->ShiftTrack(offset);
    for (const Ref<Transform>& interactable : interactables) Move(*interactable, offset);
    for (const Ref<Transform>& focusPoint : cameraFocusPoints) Move(*focusPoint, offset);
}

void LoopJourneyController::Describe(TypeBuilder<LoopJourneyController>& type) {
    type.Inject(&LoopJourneyController::journeyController);
    type.Field("loopSegments", &LoopJourneyController::loopSegments);
    type.Field("forward", &LoopJourneyController::forward);
    type.Field("backward", &LoopJourneyController::backward);
}

void LoopJourneyController::OnStarted() {
    // Without segments there is nothing to move, and front() and back() would be undefined.
    if (loopSegments.empty()) return SetEnabled(false);
    trainCharacter = journeyController->GetTrainCharacter();
    wholeLength = Axis::Right * (SegmentLength * loopSegments.size());
    lastIndex = static_cast<int>(loopSegments.size()) - 1;
    // Puts two segments behind the first one: 0 1 2 3 4 becomes 3 4 0 1 2.
    MoveLastSegmentToStart();
    MoveLastSegmentToStart();
}

void LoopJourneyController::OnLateFrame() {
    if (!trainCharacter) trainCharacter = journeyController->GetTrainCharacter();
    if (!trainCharacter) return;
    const Transform& engine = trainCharacter->GetTransform();
    // Measured along x, so an engine that faces left and drives forward counts as moving left.
    const float speedAlongX = trainCharacter->CurrentSpeed() * engine.Forward().x;
    if (speedAlongX == 0) return;

    const float rear = loopSegments.front().environmentSegment->Position().x;
    // Take five segments of length 50, the rear one at -100, and a forward value of 10. At x 65
    // this gives 155 / 50, so 3, one below lastIndex, and the rear segment moves ahead. The rear
    // is then at -50 and the index 2, so the next frame doesn't move another.
    const int index =
        TruncateToInt((engine.Position().x - (speedAlongX > 0 ? forward : backward) - rear) / SegmentLength);
    if (speedAlongX > 0 && index == lastIndex - 1) MoveFirstSegmentToEnd();
    if (speedAlongX < 0 && index == firstIndex + 1) MoveLastSegmentToStart();
}

void LoopJourneyController::MoveFirstSegmentToEnd() {
    loopSegments.front().Shift(wholeLength);
    // The moved segment now lies farthest along x and so goes last: A B C becomes B C A.
    std::ranges::rotate(loopSegments, loopSegments.begin() + 1);
}

void LoopJourneyController::MoveLastSegmentToStart() {
    loopSegments.back().Shift(-wholeLength);
    std::ranges::rotate(loopSegments, loopSegments.end() - 1);
}
