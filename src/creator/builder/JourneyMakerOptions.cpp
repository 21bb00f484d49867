// The options at the selected node: up to six arrows that each lay one piece, a bridge in place of a straight piece
// that would meet a crossing track, and one delete button.
#include "core/components/CanvasComponents.h"
#include "core/utils/Easing.h"
#include "core/utils/UIExtensions.h"
#include "creator/builder/JourneyMaker.h"
#include "engine/render/Camera.h"
#include "engine/routines/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"

/// What the actions of one showing keep.
struct JourneyMaker::NodeOptions {
    // Held through a shared pointer by the arrow and delete actions, so it lives as long as a
    // listener that captured it.
    Vec3 position;
    Quat rotation;
    Quat switchedRotation;  ///< Turned round, for the back options.
    // The first piece found with an end at the node, or null. It is what DeleteOne removes when no
    // other piece touches the node; with two or more, the deletion works from the position
    // instead.
    Ref<TrainRails> pieceToDelete;
};

namespace {

constexpr float GrowSeconds = 0.15f;
constexpr float DeleteButtonDelay = 0.1f;
constexpr float StraightButtonReach = 0.75f;  ///< Of a cell ahead.
constexpr float TurnButtonShare = 0.225f;     ///< Of a cell, along (±2.5, 0, 0.5) in the node's frame.

// The limit is squared, so two points count as one node when they are less than 0.1 apart.
bool IsNear(Vec3 a, Vec3 b) { return SqrDistance(a, b) < 0.01f; }

// Looks at the two ends alone: a node under the middle knot of a bridge does not touch that
// bridge.
bool Touches(const TrainRails& piece, Vec3 node) {
    return IsNear(piece.FirstKnot().position, node) || IsNear(piece.LastKnot().position, node);
}

// Buttons are moved, turned and scaled through this rect. It belongs to the graphic, and falls
// back to the button's own when there is no graphic.
Ref<RectTransform> RectOf(const Button& button) {
    const Ref<Graphic> graphic = button.TargetGraphic();
    return graphic ? graphic->GetComponent<RectTransform>() : button.GetComponent<RectTransform>();
}

}  // namespace

// Rebuilds the arrows and the delete button for one node and returns whether at least one arrow is
// shown; the delete button does not count. Raising routineRequest ends the grow and fade
// animations of the previous showing, which compare it with the value they started with.
bool JourneyMaker::ShowOptionsForNode(Vec3 nodePos, Quat nodeRotation) {
    ++routineRequest;
    const auto node = std::make_shared<NodeOptions>();
    node->position = nodePos;
    node->rotation = NodeRotation(nodePos, nodeRotation);
    node->switchedRotation = node->rotation * AngleAxis(180, Axis::Up);
    ShowDeleteOptions(node);

    ++canvasPositonRoutineBatchID;
    OrientArrows(node->rotation);
    for (const Ref<Button>& arrow : Arrows()) {
        // ShowArrow merely adds its listener, so those of the previous node must go first, or one
        // tap would lay pieces there too. Hiding is added here, ahead of the action that lays the
        // piece.
        arrow->onClick.RemoveAllListeners();
        arrow->onClick.AddListener({this, &JourneyMaker::HideAllButtons});
    }

    int errorID = -1;
    int shown = ShowStraightOption(node, false, errorID);
    // Ids 3 and 4 say that a piece already runs where the new one would, so the track goes on
    // ahead and the node is not an end. Other refusals, such as the edge of the ground or an
    // obstacle, leave railsEnd true and the back options out.
    bool railsEnd = errorID != 3 && errorID != 4;
    for (const float side : {-1.0f, 1.0f}) {
        const int turnShown = ShowTurnOption(node, false, side, errorID);
        shown += turnShown;
        // Each test sets errorID afresh, so it has to be read before the next side overwrites it.
        // One occupied way is enough to clear railsEnd.
        if (turnShown == 0) railsEnd = railsEnd && errorID != 3 && errorID != 4;
        if (errorID != 0)
            Log::Info("{} {}", side < 0 ? "Continue Left FWD: Error ID:" : "Continue Right FWD: Error ID:", errorID);
    }
    for (const Ref<SceneObject>& variant : branchedArrowsVariants) variant->SetActive(!railsEnd);
    for (const Ref<SceneObject>& variant : simpleArrowsVariants) variant->SetActive(railsEnd);
    if (railsEnd) {
        Log::Info("Rails End. Showing limited options ({})", shown);
        return shown > 0;
    }

    int backError = -1;
    // The back options use the same node turned by 180 degrees, so a branch can leave against the
    // direction of the track ahead.
    shown += ShowStraightOption(node, true, backError);
    for (const float side : {-1.0f, 1.0f}) {
        if (ShowTurnOption(node, true, side, backError) > 0) {
            ++shown;
        } else {
            Log::Info("{} {}", side < 0 ? "Branch Left Back: Error ID:" : "Branch Right Back: Error ID:", backError);
        }
    }
    Log::Info("Mid rails. Showing with branching options ({})", shown);
    return shown > 0;
}

/// A node where a piece begins faces back along it; one where a piece ends faces along it.
Quat JourneyMaker::NodeRotation(Vec3 nodePos, Quat given) const {
    // The first piece in the list with an end here decides, even when several meet. For example, a
    // piece that begins at the node and runs along +Z gives a node that faces −Z, away from that
    // piece.
    for (const Ref<TrainRails>& piece : *railSegments) {
        if (IsNear(piece->FirstKnot().position, nodePos)) return piece->FirstKnot().rotation * AngleAxis(180, Axis::Up);
        if (IsNear(piece->LastKnot().position, nodePos)) return piece->LastKnot().rotation;
    }
    return given;
}

void JourneyMaker::ShowDeleteOptions(const std::shared_ptr<NodeOptions>& node) {
    // The last remaining piece gets no delete button here.
    if (railSegments->size() <= 1) return;
    int touching = 0;
    for (const Ref<TrainRails>& piece : *railSegments) {
        if (!Touches(*piece, node->position)) continue;
        if (touching++ == 0) node->pieceToDelete = piece;
    }
    const Ref<Button> button = buttonTemplate_DeleteSegment;
    // Where pieces meet, the button sits on the node; at a loose end it sits halfway along the
    // single piece.
    if (touching >= 2) {
        ShowButton(button, node->position, {this, [this, node] { DeleteSegmentsAroundNode(node->position); }});
        StartRoutine(AnimateInRoutine(RectOf(*button), DeleteButtonDelay));
        return;
    }
    const Ref<TrainRails> piece = node->pieceToDelete;
    // The count is tested first because piece is null when nothing touches the node.
    if (touching != 1 || piece->GetObject().Tag() == PermanentTag || piece->IsPermanent()) return;
    ShowButton(button, piece->MainSpline().EvaluatePosition(0.5f),
               {this, [this, node] { DeleteOne(node->position, node->pieceToDelete); }});
    StartRoutine(FadeInRoutine(button->TargetGraphic(), DeleteButtonDelay));
}

/// Turns every arrow to point along the node, as the camera sees the ground.
void JourneyMaker::OrientArrows(Quat nodeRotation) {
    const float angle = SignedAngle(nodeRotation * Axis::Forward, Axis::Forward, Axis::Up);
    const Vec3 camera = ToEuler(mainCam->GetTransform().Rotation());
    // The node's angle is applied first, in the plane of the arrow, and the tilt after it. A
    // camera pitched 90 degrees, straight down, gives no tilt; one pitched 60 gives 30.
    const Quat rotation = FromEuler(90 - camera.x, 0, camera.y) * FromEuler(0, 0, angle);
    for (const Ref<Button>& arrow : Arrows()) RectOf(*arrow)->GetTransform().SetRotation(rotation);
}

/// Straight on, or a bridge over a crossing track. Returns the number of arrows shown.
int JourneyMaker::ShowStraightOption(const std::shared_ptr<NodeOptions>& node, bool isBack, int& errorID) {
    const Quat rotation = isBack ? node->switchedRotation : node->rotation;
    const Vec3 forward = rotation * Axis::Forward, at = node->position;
    const Ref<Button> arrow = isBack ? button_Arrow_Straight_Back : button_Arrow_Straight_FWD;
    const Vec3 buttonPos = at + StraightButtonReach * gridSize * forward;
    const float turn = isBack ? 180 : 0;
    if (CanPlaceNewRailSegment(errorID, at, rotation, at + gridSize * forward, rotation)) {
        ShowArrow(arrow, buttonPos, {this, [this, node, turn] {
                                         const Quat from = node->rotation * AngleAxis(turn, Axis::Up);
                                         LayNewRailSegment(node->position, from, gridSize * Axis::Forward, 0);
                                     }});
        return 1;
    }
    // Id 5 means that the piece would end on a knot that points another way. It is the one refusal
    // that a bridge may get round, by passing over that knot and ending a cell later.
    if (errorID != 5) {
        Log::Info("{} {}", isBack ? "Branch Straight Back: Error ID:" : "Continue Straight FWD: Error ID:", errorID);
        return 0;
    }
    const Vec3 bridgeEnd = at + 2 * gridSize * forward;
    // Tests the second cell alone. With cells of 1 and the node at 0, the crossing knot lies at 1
    // and the test runs from 1 to 2; CanPlaceNewRailSegment finds the perpendicular knot at its
    // start and steps back to 0 itself. errorID now holds this second result, which is what the
    // caller reads.
    if (!CanPlaceNewRailSegment(errorID, at + gridSize * forward, rotation, bridgeEnd, rotation)) {
        Log::Info("{} {}",
                  isBack ? "Branch Bridge Straight Back: Error ID:" : "Continue with bridge: Error ID:", errorID);
        return 0;
    }
    ShowArrow(arrow, buttonPos, {this, [this, at, rotation, bridgeEnd] {
                                     LayNewRailSegment(true, false, at, rotation, bridgeEnd, rotation);
                                 }});
    return 1;
}

/// A quarter turn to the left (side −1) or the right (+1). Returns the number of arrows shown.
int JourneyMaker::ShowTurnOption(const std::shared_ptr<NodeOptions>& node, bool isBack, float side, int& errorID) {
    const Quat rotation = isBack ? node->switchedRotation : node->rotation;
    const Vec3 at = node->position;
    // In the node's frame: one cell to the side and one ahead. For side −1 the piece ends a cell
    // left and a cell ahead, turned 90 degrees to the left.
    const Vec3 change(side, 0, 1);
    const float angle = 90 * side;
    if (!CanPlaceNewRailSegment(errorID, at, rotation, at + gridSize * (rotation * change),
                                rotation * AngleAxis(angle, Axis::Up))) {
        return 0;
    }
    const Ref<Button> arrow = side < 0 ? (isBack ? button_Arrow_Left_Back : button_Arrow_Left_FWD)
                                       : (isBack ? button_Arrow_Right_Back : button_Arrow_Right_FWD);
    // Multiplied out, the button stands 0.5625 of a cell to the side and 0.1125 ahead, apart from
    // the straight arrow at 0.75 ahead.
    const Vec3 buttonPos = at + TurnButtonShare * gridSize * (rotation * Vec3(2.5f * side, 0, 0.5f));
    ShowArrow(arrow, buttonPos, {this, [this, at, rotation, change, angle] {
                                     LayNewRailSegment(at, rotation, gridSize * change, angle);
                                 }});
    return 1;
}

void JourneyMaker::ShowArrow(Ref<Button> button, Vec3 worldPos, Action<> action) {
    // The object must be active before the routines start, since the position routine ends at once
    // on an inactive one.
    button->GetObject().SetActive(true);
    StartRoutine(UpdateCanvasPositonRoutine(RectOf(*button), worldPos));
    StartRoutine(AnimateInRoutine(RectOf(*button), 0));
    button->onClick.AddListener(std::move(action));
}

void JourneyMaker::ShowButton(Ref<Button> button, Vec3 worldPos, Action<> onTapAction) {
    button->GetObject().SetActive(true);
    // Unlike ShowArrow, this clears the old listeners itself, because the one delete button serves
    // different nodes and pieces in turn.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onTapAction));
    button->onClick.AddListener({this, [this] { TrackButtonPressed.Invoke(); }});
    StartRoutine(UpdateCanvasPositonRoutine(RectOf(*button), worldPos));
}

void JourneyMaker::ShowSegmentDeleteButton(Ref<TrainRails> railSegment) {
    const Ref<Button> button = buttonTemplate_DeleteSegment;
    button->GetObject().SetActive(true);
    StartRoutine(AnimateInRoutine(RectOf(*button), DeleteButtonDelay));
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener({this, [this, railSegment] {
                                     if (!railSegment) return;
                                     // Copied before the deletion, because the options are shown
                                     // again at this end once the piece is gone.
                                     const BezierKnot first = railSegment->FirstKnot();
                                     if (!DeleteRailSegment(railSegment, true, true)) return;
                                     TrackSegmentDeleted.Invoke();
                                     ShowOptionsForNode(first.position, first.rotation);
                                 }});
    StartRoutine(UpdateCanvasPositonRoutine(RectOf(*button), railSegment->MainSpline().EvaluatePosition(0.5f)));
}

/// Deletes the one piece at the node, and moves the options to its far end when track goes on there.
void JourneyMaker::DeleteOne(Vec3 nodePos, Ref<TrainRails> railSegment) {
    if (!railSegment) return;
    // The end away from the node, also copied while the piece still exists.
    const BezierKnot far =
        IsNear(railSegment->FirstKnot().position, nodePos) ? railSegment->LastKnot() : railSegment->FirstKnot();
    if (!DeleteRailSegment(railSegment, true, true)) return;
    TrackSegmentDeleted.Invoke();
    for (const Ref<TrainRails>& piece : *railSegments) {
        // When no remaining piece shares the far knot, the loop runs out and the selection stays
        // where it was.
        if (!Approximately(piece->FirstKnot(), far) && !Approximately(piece->LastKnot(), far)) continue;
        // Stored so that a later RefreshOptionsForNode comes back to this knot.
        selectedTrainRails = piece;
        selectedKnot = far;
        ShowOptionsForNode(far.position, far.rotation);
        TryUpdateCameraFocus(far.position);
        return;
    }
}

void JourneyMaker::RefreshOptionsForNode() {
    if (!selectedTrainRails) return;
    // HideAllButtons clears selectedTrainRails, so the selection is copied first and put back
    // after. Without that, the next refresh would stop at the test above.
    const Ref<TrainRails> rails = selectedTrainRails;
    const BezierKnot knot = selectedKnot;
    HideAllButtons();
    selectedTrainRails = rails;
    selectedKnot = knot;
    ShowOptionsForNode(knot.position, knot.rotation);
}

void JourneyMaker::HideAllButtons() {
    // Ends the routines that keep buttons in place, which compare this number with the one they
    // started with.
    ++canvasPositonRoutineBatchID;
    for (const Ref<Button>& arrow : Arrows()) arrow->GetObject().SetActive(false);
    if (greenCircle) greenCircle->GetObject().SetActive(false);
    buttonTemplate_DeleteSegment->GetObject().SetActive(false);
    selectedTrainRails = nullptr;
}

// Callers use the entries without a null test, so all six arrows must be assigned.
std::vector<Ref<Button>> JourneyMaker::Arrows() const {
    return {button_Arrow_Straight_FWD,  button_Arrow_Left_FWD,  button_Arrow_Right_FWD,
            button_Arrow_Straight_Back, button_Arrow_Left_Back, button_Arrow_Right_Back};
}

TimedRoutine JourneyMaker::UpdateCanvasPositonRoutine(Ref<RectTransform> targetRect, Vec3 worldPos) {
    const int batch = canvasPositonRoutineBatchID;
    const Ref<WorldToCanvasPosUpdater> updater = targetRect->GetComponent<WorldToCanvasPosUpdater>();
    // Repeats every frame because a fixed world point moves on the canvas when the camera pans or
    // zooms. It ends when the rect is gone or hidden, or when a newer batch has begun.
    while (targetRect && targetRect->GetObject().IsActiveInHierarchy() && batch == canvasPositonRoutineBatchID) {
        if (updater) {
            updater->SetWorldPos(worldPos);
        } else {
            const Vec3 place = CanvasPositioningExtensions::WorldToCanvasPosition(*uiCanvas, worldPos, mainCam);
            targetRect->SetAnchoredPosition({place.x, place.y});
        }
        co_await NextFrame();
    }
}

TimedRoutine JourneyMaker::AnimateInRoutine(Ref<RectTransform> targetRect, float delay) {
    const std::int64_t request = routineRequest;
    // Time starts below zero and Clamp01 holds the scale at its first value through the delay:
    // with a delay of 0.1 the loop lasts about 0.25 seconds. Back::Out swings past full size
    // before it settles.
    for (float time = -delay; time < GrowSeconds && targetRect && request == routineRequest;) {
        time += Time::DeltaTime();
        targetRect->GetTransform().SetLocalScale(Vec3(Easing::Back::Out(Clamp01(time / GrowSeconds))));
        co_await NextFrame();
    }
    if (!targetRect) co_return;
    // Reached after an interrupted animation as well, so the rect is not left half grown.
    targetRect->GetTransform().SetLocalScale(Vec3(1));
    co_await NextFrame();
}

TimedRoutine JourneyMaker::FadeInRoutine(Ref<Graphic> targetGraphic, float delay) {
    const std::int64_t request = routineRequest;
    const Color color = targetGraphic->GetColor();
    for (float time = -delay; time < GrowSeconds && targetGraphic && request == routineRequest;) {
        time += Time::DeltaTime();
        // Varies the alpha alone; the rest of the colour is the one found at the start.
        targetGraphic->SetColor(color.WithAlpha(Clamp01(time / GrowSeconds)));
        co_await NextFrame();
    }
    if (!targetGraphic) co_return;
    // Ends at opaque white whatever the starting colour, also when a newer showing cut the fade
    // short.
    targetGraphic->SetColor(Color::White);
    co_await NextFrame();
}
