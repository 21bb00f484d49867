/*
 * Drives the engine by touches on the ground beside it. A tap sends it to the nearest place on the
 * rails, while a finger that rests starts a routine that adjusts speed and aimed direction frame
 * by frame. A touch on the engine itself ends that pull. The mode flags and the drag offset are
 * shared with the code that drags the engine directly.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "input/pointer/InputHandler.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/character/TrainCharacter.h"
#include "trains/controls/TrainCharacterInputController.h"
#include "trains/movement/TrainMovementController.h"

namespace {

bool IsDown(const TouchInfo& touch) { return touch.phase != TouchPhase::Released && touch.phase != TouchPhase::Ended; }

}  // namespace

bool TrainCharacterInputController::IsEngineTouched() const {
    return trainCharacter->GetInputHandler()->TouchEventData() != nullptr;
}

// Looks at everything along the ray, not just the nearest hit, so one object on another layer is
// enough to refuse the touch. A ray that hits nothing passes.
bool TrainCharacterInputController::HitsOnly(Vec2 screenPoint, LayerMask layers) const {
    const auto isAllowed = [&](const RaycastHit& hit) { return layers.Contains(hit.collider->GetObject().GetLayer()); };
    return std::ranges::all_of(Physics::RaycastAll(dynamicCamera->GetCamera().ScreenPointToRay(screenPoint)),
                               isAllowed);
}

void TrainCharacterInputController::HandleEmptyAreaPointerDown(const TouchPtr& touch) {
    if (IsEngineTouched() || !HitsOnly(touch->currentPosition, LayerMask::Of({"Ground", "InvisibleCollider"}))) return;
    // Only the first finger starts a pull, so the list has to be tested before this finger is
    // added.
    if (touchesOnEmptyArea.empty()) StartRoutine(HoldOnEmptyArea(touch));
    touchesOnEmptyArea.push_back(touch->index);
}

void TrainCharacterInputController::HandleEmptyAreaPointerUp(const TouchPtr& touch) {
    if (!IsEngineTouched()) rubberBandPullMode = false;
    std::erase(touchesOnEmptyArea, touch->index);
    // With no touch left, drops any index that remains; a stale one would keep the list from being
    // empty and so block the next pull.
    if (inputService->ActiveTouches().empty()) touchesOnEmptyArea.clear();
}

void TrainCharacterInputController::HandleEmptyAreaPointerTap(const TouchPtr& touch) {
    if (directDragMode || rubberBandPullMode || !HitsOnly(touch->currentPosition, LayerMask::Of({"Ground"}))) return;
    const Vec3 target = PointUnder(touch->currentPosition);
    Log::Info("TargetPosition for ClosesPointInRails is: ({:.2f}, {:.2f}, {:.2f})", target.x, target.y, target.z);
    TravelToPosition(target);
}

TimedRoutine TrainCharacterInputController::HoldOnEmptyArea(TouchPtr touch) {
    constexpr float RestSeconds = 0.3f;
    const int id = ++screenDragRoutineID;
    co_await RealSeconds(RestSeconds);
    const Vec2 finger = touch->currentPosition;
    while (IsDown(*touch) && !IsEngineTouched() && id == screenDragRoutineID) {
        rubberBandPullMode = true;
        RubberBandPullUpdate(finger);
        co_await NextFrame();
    }
}

/// Pulls the engine towards the finger, and slows it once it is under the finger.
void TrainCharacterInputController::RubberBandPullUpdate(Vec2 finger) {
    constexpr float Reach = 100, FastestBackwards = -10, FastestForwards = 20;
    TrainMovementController& train = *trainMovementController;
    if (train.HoldValue()) return Log::Info("VOSK EXPERIMENTAL RubberBandPullUpdate returned cause holdvalue");
    train.SetAimedDirection(AimTowards(finger));

    float& speed = train.CurrentSpeed;
    const float most = train.MaxAcceleration();
    float acceleration = 0;
    // The finger is off the engine's input area, so pull; the other branch slows the engine down
    // when the finger is over it.
    if (!trainCharacter->InputAreaCollider()->Raycast(dynamicCamera->GetCamera().ScreenPointToRay(finger), Reach)) {
        const Vec3 target = NearestOnRails(PointUnder(finger - dragOffsetScreenSpace)).point;
        // The cosine between the way to the target and the engine's heading: 1 straight ahead, 0
        // abeam, -1 straight behind. Its sign therefore chooses between driving forwards and
        // backwards.
        const float pull = Dot(Normalized(target - GetTransform().Position()), GetTransform().Forward());
        acceleration = Clamp(dragResponsivity * pull, -most, most);
    } else if (std::abs(speed) > 1) {
        speed *= 1 - Time::DeltaTime();
        acceleration = -Sign(speed) * most;
    }
    if (std::abs(speed) < train.MaxSpeed()) speed += acceleration * Time::DeltaTime();
    // The tighter limit wins on each side: a MaxSpeed of 4 allows -8 to 16, while 6 would give -12
    // to 24 and is cut to -10 to 20.
    speed = Clamp(speed, std::max(-2 * train.MaxSpeed(), FastestBackwards),
                  std::min(4 * train.MaxSpeed(), FastestForwards));
}

/// Which branch to take at a fork: the one on the finger's side, unless the finger is straight behind the engine.
Vec3 TrainCharacterInputController::AimTowards(Vec2 finger) const {
    constexpr float InLine = 10, Veer = 45;
    const Vec3 position = GetTransform().Position(), forward = GetTransform().Forward();
    const Vec2 engine = OnScreen(position);
    const Vec2 trailing = OnScreen(trainMovementController->CurrentSpeed < 0 ? position + forward : position - forward);
    if (Angle(finger - engine, trailing - engine) < InLine) return Axis::Forward;

    // Above an engine that heads right on the screen is its left side, but above one that heads
    // left is its right side. Comparing the two flags covers all four cases with one sign.
    const bool headsRight = Angle(forward, dynamicCamera->GetTransform().Right()) < 90;
    const bool isAbove = finger.y > engine.y;
    return AngleAxis(isAbove == headsRight ? -Veer : Veer, Axis::Up) * Axis::Forward;
}
