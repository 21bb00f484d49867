/*
 * Builds, restores, deletes and resets the child's track. At start the scene's pieces are
 * reconciled with the saved map; after that, pieces are added through LayNewRailSegment and
 * removed through DeleteRailSegment. Those two keep three things in step: the live list
 * railSegments, the records in railsToSegments and, when persist is true, the store. Changing one
 * without the others would leave pieces that reappear or vanish on the next visit. Permanent
 * pieces stay in the live list but are neither saved nor deleted.
 */
#include "creator/builder/JourneyMaker.h"

#include "creator/camera/CameraController.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "input/pointer/InputHandler.h"
#include "trains/rails/TrainRailsFoundation.h"

namespace {

constexpr int DustPuffs = 10;
// In world units, how far a bridge's middle knot stands above the midpoint of its ends.
constexpr float BridgeRise = 3.6f;
constexpr float BridgeShare = 1.5f;  ///< Of a cell: a piece longer than this is a bridge.
// Cosine of about 26 degrees: headings closer than that count as the same direction.
constexpr float LoopDot = 0.9f;

}  // namespace

void JourneyMaker::Describe(TypeBuilder<JourneyMaker>& type) {
    using Self = JourneyMaker;
    type.Field("segmentTemplate", &Self::segmentTemplate);
    type.Field("bridgeTemplate", &Self::bridgeTemplate);
    type.Field("uiCanvas", &Self::uiCanvas);
    type.Field("greenCircle", &Self::greenCircle);
    type.Field("button_Arrow_Straight_FWD", &Self::button_Arrow_Straight_FWD);
    type.Field("button_Arrow_Left_FWD", &Self::button_Arrow_Left_FWD);
    type.Field("button_Arrow_Right_FWD", &Self::button_Arrow_Right_FWD);
    type.Field("button_Arrow_Straight_Back", &Self::button_Arrow_Straight_Back);
    type.Field("button_Arrow_Left_Back", &Self::button_Arrow_Left_Back);
    type.Field("button_Arrow_Right_Back", &Self::button_Arrow_Right_Back);
    type.Field("branchedArrowsVariants", &Self::branchedArrowsVariants);
    type.Field("simpleArrowsVariants", &Self::simpleArrowsVariants);
    type.Field("buttonTemplate_DeleteSegment", &Self::buttonTemplate_DeleteSegment);
    type.Field("dustParticleSystem", &Self::dustParticleSystem);
    type.Field("cameraController", &Self::cameraController);
    type.Field("obstacleLayerMask", &Self::obstacleLayerMask);
    // The setter replaces the contents of the list and not the shared pointer, so whoever already
    // holds RailSegments() sees the new pieces.
    type.Property(
        "railSegments", [](const Self& self) { return *self.railSegments; },
        [](Self& self, RailList rails) { *self.railSegments = std::move(rails); });
    type.Field("gridSize", &Self::gridSize);
    type.Field("TrackSegmentPlaced", &Self::TrackSegmentPlaced);
    type.Field("TrackSegmentDeleted", &Self::TrackSegmentDeleted);
    type.Field("TrackButtonPressed", &Self::TrackButtonPressed);
    type.Field("environmentObstacles", &Self::environmentObstacles);
    type.Field("groundCollider", &Self::groundCollider);
    type.Inject(&Self::persistanceService);
    type.Property("selectedTrainRails", &Self::selectedTrainRails);
    type.Property("pieceCount", [](const Self& self) { return int(self.railSegments->size()); });
    // Counts pieces that have a record. The scene's permanent pieces get none, so this can be
    // lower than pieceCount.
    type.Property("savedCount", [](const Self& self) { return int(self.railsToSegments.size()); });
    type.Operation("Clear", &Self::Clear);
    type.Operation("RefreshOptionsForNode", &Self::RefreshOptionsForNode);
    type.Operation("HideAllButtons", &Self::HideAllButtons);
}

// Takes a snapshot of the obstacles that belong to the scene, which Clear later spares; those
// added afterwards are destroyed by it. The ground bounds are also read once here and do not
// follow a ground that moves later.
void JourneyMaker::OnCreated() {
    for (const Ref<Collider>& obstacle : environmentObstacles) staticObstacles.insert(obstacle.Get());
    mainCam = Camera::Main();
    groundBounds = groundCollider->GetBounds();
}

void JourneyMaker::OnStarted() { StartRoutine(Start()); }

// A coroutine, because the saved map may not be there yet: it waits for the request only when
// there is no current result, and the pieces are reconciled after that.
TimedRoutine JourneyMaker::Start() {
    for (const Ref<InputHandler>& handler : cameraController->InputHandlers()) {
        handler->OnPointerClickEvent().AddListener({this, &JourneyMaker::HandleEmptyAreaTap});
    }
    const std::shared_ptr<TrackMapRequest> request = persistanceService->LoadTrackMap(false);
    if (!request->Current()) co_await RunToEnd(request);
    BootstrapPersistance(request->Current()->TrackSegments());

    HideAllButtons();
    // Without this, front() on an empty list would be undefined behaviour.
    if (railSegments->empty()) co_return;
    selectedTrainRails = railSegments->front();
    selectedKnot = selectedTrainRails->LastKnot();
    ShowOptionsForNode(selectedKnot.position, selectedKnot.rotation);
    TryUpdateCameraFocus(selectedKnot.position);
}

/// A first visit saves the scene's own pieces. A later one keeps those still saved, removes the others, and lays every
/// other saved piece after them.
void JourneyMaker::BootstrapPersistance(std::span<const TrackSegment> savedTracks) {
    const bool hasSaved = !savedTracks.empty();
    RailList toDelete;
    std::vector<TrackSegment> kept;
    for (const Ref<TrainRails>& piece : *railSegments) {
        if (piece->IsPermanent()) continue;
        const TrackSegment initial(piece->FirstKnot().position, piece->FirstKnot().rotation, piece->LastKnot().position,
                                   piece->LastKnot().rotation);
        // Overwritten by each piece that is not permanent, so with scene pieces A and then B it
        // ends up holding B's record. This is what Clear lays again.
        firstSegment = initial;
        if (!hasSaved) {
            railsToSegments.insert_or_assign(piece.GetHandle(), initial);
            kept.push_back(initial);
            persistanceService->AddTrack(initial);
            continue;
        }
        const auto saved = std::ranges::find(savedTracks, initial);
        if (saved == savedTracks.end()) {
            // Deletion is put off until the loop is over, since DeleteRailSegment erases from the
            // list being walked.
            toDelete.push_back(piece);
            continue;
        }
        // The store's own record is kept in place of the one just measured, so a later DeleteTrack
        // is given exactly what was loaded.
        railsToSegments.insert_or_assign(piece.GetHandle(), *saved);
        firstSegment = *saved;
        kept.push_back(*saved);
    }
    for (const Ref<TrainRails>& piece : toDelete) DeleteRailSegment(piece, false, true);
    // Copied: laying appends to nothing that this reads, but a store may change its list as it saves.
    const std::vector<TrackSegment> saved(savedTracks.begin(), savedTracks.end());
    for (const TrackSegment& record : saved) {
        // With scene pieces A and B and a saved map of B and C, A has been deleted by now, B is
        // skipped here and C is laid.
        if (std::ranges::find(kept, record) != kept.end()) continue;
        if (!IsRestorable(record)) {
            Log::Warning("A saved piece cannot be laid, and is passed over");
            continue;
        }
        // Not persisted, as the record is already in the store; this also leaves out the event and
        // the dust.
        LayNewRailSegment(false, true, record.StartPos(), record.StartRotation(), record.EndPosition(),
                          record.EndRotation());
    }
}

/// Only what the arrows could have laid: finite, one or two cells long, on the table, with true rotations. Anything
/// else in a saved map would make rails that cannot be built or driven, or that never end.
bool JourneyMaker::IsRestorable(const TrackSegment& record) const {
    // With a grid size of 10, lengths from 5 to 25 pass, which takes in one cell (10) and two
    // (20).
    constexpr float ShortestShare = 0.5f, LongestShare = 2.5f, UnitLength = 1e-3f;
    const Vec3 start = record.StartPos(), end = record.EndPosition();
    const auto isFinite = [](auto v) {
        for (int i = 0; i < v.length(); ++i) {
            if (!std::isfinite(v[i])) return false;
        }
        return true;
    };
    if (!isFinite(start) || !isFinite(end) || !isFinite(record.StartRotation()) || !isFinite(record.EndRotation())) {
        return false;
    }
    const auto isUnit = [](Quat q) { return std::abs(glm::length(q) - 1) < UnitLength; };
    const float length = Distance(start, end);
    // The margin is two cells on each side of the ground's bounds. Height is measured from zero
    // and not from the ground: with a grid size of 10, y must lie between -20 and 20.
    const auto isNearTable = [&](Vec3 point) {
        const Vec3 margin(2 * gridSize), low = groundBounds.min - margin, high = groundBounds.max + margin;
        return low.x <= point.x && point.x <= high.x && low.z <= point.z && point.z <= high.z &&
               std::abs(point.y) <= margin.y;
    };
    return isUnit(record.StartRotation()) && isUnit(record.EndRotation()) && length >= ShortestShare * gridSize &&
           length <= LongestShare * gridSize && isNearTable(start) && isNearTable(end);
}

// The piece joins the live list before the loop test and the arrows, so both see it. Arrows appear
// only for a piece laid in play that leaves the track open; if none can be shown, the piece gets a
// delete button and the earlier selection stays.
Ref<TrainRails> JourneyMaker::LayNewRailSegment(bool persist, bool isInitialization, Vec3 startPos, Quat startRotation,
                                                Vec3 endPosition, Quat endRotation) {
    const Ref<TrainRails> piece = NewRailSegment(startPos, startRotation, endPosition, endRotation);
    SceneObject& object = piece->GetObject();
    // Named before it is added, so the number equals the count of pieces already there: the first
    // gets 0.
    object.SetName(fmt::format("{} ({})", object.Name(), railSegments->size()));
    railSegments->push_back(piece);
    const bool isLoopClosed = ClosesLoop(*piece);

    // Listeners run while the piece is live but has no record yet; the map and the store are
    // updated at the end of this method.
    if (persist) TrackSegmentPlaced.Invoke();
    HideAllButtons();
    const BezierKnot last = piece->LastKnot();
    if (!isLoopClosed && !isInitialization) {
        if (ShowOptionsForNode(last.position, last.rotation)) {
            selectedTrainRails = piece;
            selectedKnot = last;
        } else {
            ShowSegmentDeleteButton(piece);
        }
    }
    TryUpdateCameraFocus(last.position);
    if (persist) EmitDust(*piece);

    const TrackSegment record(startPos, startRotation, endPosition, endRotation);
    railsToSegments.insert_or_assign(piece.GetHandle(), record);
    if (persist) persistanceService->AddTrack(record);
    return piece;
}

// Multiplying on the right turns the end about the node's own up axis: a node already turned by 90
// degrees, with an angleChange of 90, ends at 180.
Ref<TrainRails> JourneyMaker::LayNewRailSegment(Vec3 startPos, Quat startRotation, Vec3 positionChange,
                                                float angleChange) {
    return LayNewRailSegment(true, false, startPos, startRotation, startPos + startRotation * positionChange,
                             startRotation * AngleAxis(angleChange, Axis::Up));
}

// Compares the new piece's end with both ends of the other pieces, within 0.1 units. At another's
// first knot the headings must agree, since the track runs on into it; at another's last knot they
// must be opposite, since the two pieces meet head on.
bool JourneyMaker::ClosesLoop(const TrainRails& laid) const {
    const BezierKnot& last = laid.LastKnot();
    for (const Ref<TrainRails>& other : *railSegments) {
        if (other.Get() == &laid) continue;
        const bool meetsFirst = SqrDistance(last.position, other->FirstKnot().position) < 0.01f &&
                                DotOfRotatedForwardVectors(last.rotation, other->FirstKnot().rotation) > LoopDot;
        const bool meetsLast = SqrDistance(last.position, other->LastKnot().position) < 0.01f &&
                               DotOfRotatedForwardVectors(last.rotation, other->LastKnot().rotation) < -LoopDot;
        if (meetsFirst || meetsLast) return true;
    }
    return false;
}

Ref<TrainRails> JourneyMaker::NewRailSegment(Vec3 nodePosition_A, Quat nodeRotation_A, Vec3 nodePosition_B,
                                             Quat nodeRotation_B) {
    // With a grid size of 10 the limit is 15, so a piece of 10 is plain track and one of 20
    // becomes a bridge.
    if (Distance(nodePosition_A, nodePosition_B) > BridgeShare * gridSize) {
        return NewBridge(nodePosition_A, nodeRotation_A, nodePosition_B, nodeRotation_B);
    }
    const Ref<TrainRails> piece = Instantiate<TrainRails>(segmentTemplate);
    piece->AddNode(nodePosition_A, nodeRotation_A);
    piece->AddNode(nodePosition_B, nodeRotation_B);
    piece->UpdateRails(false);
    return piece;
}

// Lays three knots in place of two, with the raised one between the ends, so the first and last
// knots are still where the piece joins others. From (0, 0, 0) to (0, 0, 20) the middle knot is at
// (0, 3.6, 10), while the bridge model stands at (0, 0, 10).
Ref<TrainRails> JourneyMaker::NewBridge(Vec3 bridgeStartPos, Quat bridgeStartRotation, Vec3 bridgeEndPos,
                                        Quat bridgeEndRotation) {
    const Ref<TrainRails> piece = Instantiate<TrainRails>(segmentTemplate);
    piece->AddNode(bridgeStartPos, bridgeStartRotation);
    const Vec3 middle = (bridgeStartPos + bridgeEndPos) / 2.0f;
    piece->AddNode(middle + BridgeRise * Axis::Up, Slerp(bridgeStartRotation, bridgeEndRotation, 0.5f));
    piece->AddNode(bridgeEndPos, bridgeEndRotation);
    // Removed at once and before UpdateRails, so that the rails are built without it.
    if (const auto foundation = piece->GetComponent<TrainRailsFoundation>())
        DestroyImmediately(Ref<SceneComponent>(foundation));
    piece->UpdateRails(false);
    const Ref<SceneObject> bridge = Instantiate(bridgeTemplate, piece->GetTransform());
    bridge->GetTransform().SetPositionAndRotation(middle, bridgeStartRotation);
    return piece;
}

bool JourneyMaker::IsLive(const TrainRails& railSegment) const {
    return std::ranges::any_of(*railSegments, [&](const Ref<TrainRails>& each) { return each.Get() == &railSegment; });
}

bool JourneyMaker::DeleteRailSegment(Ref<TrainRails> railSegment, bool playFxs, bool persist) {
    // The liveness test makes a second delete of the same piece harmless: it returns false before
    // the store or the buttons are touched.
    if (!railSegment || railSegment->IsPermanent() || !IsLive(*railSegment)) return false;
    std::erase(*railSegments, railSegment);
    HideAllButtons();
    if (playFxs) EmitDust(*railSegment);
    if (const auto record = railsToSegments.find(railSegment.GetHandle()); record != railsToSegments.end()) {
        // Copied out first, because erasing the map entry would leave a reference to it dangling.
        const TrackSegment forgotten = record->second;
        railsToSegments.erase(record);
        // With persist false the record is forgotten here but stays in the store, which suits
        // Clear, as it empties the store itself.
        if (persist) persistanceService->DeleteTrack(forgotten);
    }
    Destroy(railSegment->GetObject());
    return true;
}

// Deletes the pieces whose first or last knot lies within 0.1 units of the point, but never the
// last live piece: if three ordinary pieces all meet there, two go and the third stays. The event
// is raised once for the whole batch, and not at all when nothing was deleted.
void JourneyMaker::DeleteSegmentsAroundNode(Vec3 nodeWorldPos) {
    int deleted = 0;
    for (std::size_t i = 0; i < railSegments->size(); ++i) {
        const Ref<TrainRails> piece = (*railSegments)[i];
        const bool touches = SqrDistance(piece->FirstKnot().position, nodeWorldPos) < 0.01f ||
                             SqrDistance(piece->LastKnot().position, nodeWorldPos) < 0.01f;
        if (!touches || railSegments->size() <= 1 || piece->GetObject().Tag() == PermanentTag) continue;
        if (!DeleteRailSegment(piece, true, true)) continue;
        // The next piece has moved into this index. At 0 the unsigned value wraps round, and the
        // loop's increment brings it back to 0.
        --i;
        ++deleted;
    }
    if (deleted > 0) TrackSegmentDeleted.Invoke();
}

// The order matters: the store is emptied before the starting piece is laid, because that piece is
// saved again and would otherwise be wiped with the rest.
void JourneyMaker::Clear() {
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = environmentObstacles.size(); i-- > 0;) {
        const Ref<Collider> obstacle = environmentObstacles[i];
        if (staticObstacles.contains(obstacle.Get())) continue;
        if (obstacle) {
            obstacle->SetEnabled(false);
            Destroy(obstacle->GetObject());
        }
        environmentObstacles.erase(environmentObstacles.begin() + std::ptrdiff_t(i));
    }
    // Iterates over a copy, since each deletion erases from the live list. Permanent pieces refuse
    // deletion and remain.
    for (const Ref<TrainRails>& piece : RailList(*railSegments)) DeleteRailSegment(piece, true, false);
    persistanceService->Clear();

    // A scene of permanent pieces only has no starting piece to lay again.
    Ref<TrainRails> piece;
    if (firstSegment) {
        const TrackSegment& first = *firstSegment;
        piece = LayNewRailSegment(true, false, first.StartPos(), first.StartRotation(), first.EndPosition(),
                                  first.EndRotation());
        // Selected even when laying it found no arrow to show, so the selection does not stay on a
        // deleted piece.
        selectedTrainRails = piece;
        selectedKnot = piece->LastKnot();
        ShowOptionsForNode(selectedKnot.position, selectedKnot.rotation);
    }
    for (const char* sound : {"cgv_sfx_creator_lay_track", "cgv_sfx_creator_track_lay_trash_button_release",
                              "cgv_sfx_creator_opening_camera_movement"}) {
        Audio::Get().Play(sound);
    }
    // Subscribers receive an empty reference when there was no starting piece to lay.
    wasCleared.OnNext(piece);
}

// Moves the one shared particle system along the spline and emits a single particle at each stop:
// 0, 0.1 and so on up to 0.9, so the very end gets none. The cast to float keeps the division from
// giving 0 every time.
void JourneyMaker::EmitDust(const TrainRails& railSegment) {
    if (!dustParticleSystem) return;
    for (int i = 0; i < DustPuffs; ++i) {
        dustParticleSystem->GetTransform().SetPosition(railSegment.MainSpline().EvaluatePosition(float(i) / DustPuffs));
        dustParticleSystem->Emit(1);
    }
}

// Adding the same collider twice has no effect. An obstacle added here is handed over to Clear,
// which destroys its object unless it is removed from the list first.
void JourneyMaker::AddEnvironmentObstacle(Ref<Collider> obstacle) {
    if (std::ranges::find(environmentObstacles, obstacle) == environmentObstacles.end()) {
        environmentObstacles.push_back(obstacle);
    }
}

void JourneyMaker::RemoveEnvironmentObstacle(Ref<Collider> obstacle) { std::erase(environmentObstacles, obstacle); }

// Gives 1 for the same heading, 0 for a right angle and -1 for opposite headings; roll about the
// forward axis makes no difference.
float JourneyMaker::DotOfRotatedForwardVectors(Quat rotationA, Quat rotationB) {
    return Dot(rotationA * Axis::Forward, rotationB * Axis::Forward);
}

// True for knots within 0.1 units whose rotations are equal or half a turn apart, give or take one
// degree: 0.5 and 179.5 degrees pass, 90 does not.
bool JourneyMaker::Approximately(const BezierKnot& knotA, const BezierKnot& knotB) {
    constexpr float Aligned = 0.999999f, Tolerance = 1;
    if (SqrDistance(knotA.position, knotB.position) > 0.01f) return false;
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // Above the limit the rotations differ by less than about 0.2 degrees, so the angle is taken
    // as 0 without being computed.
    const float angle =
        std::abs(Dot(knotA.rotation, knotB.rotation)) > Aligned ? 0 : Angle(knotA.rotation, knotB.rotation);
    return angle <= Tolerance || angle >= 180 - Tolerance;
}
