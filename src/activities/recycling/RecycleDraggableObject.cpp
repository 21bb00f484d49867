/*
 * Gives a piece of rubbish its shine, wobble and hops, according to whether a container owns it
 * and whether it is being dragged. A loose piece may wobble at random intervals, while one in a
 * container may hop at a fixed pause. Each loop is a routine whose handle also serves as the mark
 * that it is already running. A loop therefore empties its handle when it ends, and code that
 * stops one early empties it too.
 */
#include "activities/recycling/RecycleDraggableObject.h"

#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/render/renderers/ModelRenderer.h"
#include "engine/tween/Tweens.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

constexpr float WobbleDegrees = 10;
constexpr float JumpSeconds = 0.4f;

}  // namespace

void RecycleDraggableObject::Describe(TypeBuilder<RecycleDraggableObject>& type) {
    type.Base<DraggableObject>();
    type.Field("recycleItemType", &RecycleDraggableObject::recycleItemType);
    type.Field("idleJumpingPause", &RecycleDraggableObject::idleJumpingPause);
    type.Property("canWobble", &RecycleDraggableObject::canWobble);
    type.Property("startWobbleDelay", &RecycleDraggableObject::startWobbleDelay);
    type.Operation("SetShineToggle", &RecycleDraggableObject::SetShineToggle);
    type.Operation("EnableIdleJumping", &RecycleDraggableObject::EnableIdleJumping);
    type.Operation("DoJump", &RecycleDraggableObject::DoJump);
}

void RecycleDraggableObject::OnStarted() {
    ShineToggle(!owningContainer);  // Rubbish put straight into a cart has been stored, not dropped.
    // The random delay keeps pieces that start together from wobbling in step.
    startWobbleDelay = Random::Range(0.1f, 1.5f);
    StartIdleWobble(startWobbleDelay);
}

// The renderer is looked up on the first call rather than in OnStarted, so this does not depend on
// OnStarted having run. A piece without one is left as it is, and the next call looks again.
void RecycleDraggableObject::ShineToggle(bool value) {
    if (!meshRenderer) meshRenderer = GetObject().GetComponentInChildren<ModelRenderer>();
    if (!meshRenderer) return;
    MaterialValues& materialBlock = meshRenderer->Values();
    materialBlock.SetInt("_ShineToggle", value ? 1 : 0);
}

void RecycleDraggableObject::StartIdleWobble(float delay) {
    if (!IsIdle() || idleWobbleRoutine || !canWobble) return;
    // IdleWobble takes its first wait from this field, so it has to be stored before the routine
    // starts.
    startWobbleDelay = delay;
    idleWobbleRoutine = StartRoutine(IdleWobble());
}

void RecycleDraggableObject::DeactivateWobble() {
    // With the flag down, later requests from NotReleasedOnContainer or from a bin's ThrowOut
    // return at once.
    canWobble = false;
    idleWobbleRoutine.Stop();
    idleWobbleRoutine = {};
}

TimedRoutine RecycleDraggableObject::IdleWobble() {
    co_await Seconds(startWobbleDelay);
    // The state is tested only after each wait. A piece picked up during the first delay never
    // wobbles, while one picked up and put down again within a single wait keeps its loop.
    while (IsIdle()) {
        DoWobble();
        co_await Seconds(Random::Range(2.1f, 3.9f));
    }
    // StartIdleWobble takes an empty handle as leave to begin again, for instance after the next
    // failed drop.
    idleWobbleRoutine = {};
}

void RecycleDraggableObject::DoWobble() {
    Audio::Get().PlayAt(soundOnIdleWobble, GetTransform());
    WobbleInPlace(GetTransform());
}

// The angles are copied once, so all three turns aim at fixed rotations instead of adding up. With
// z at 30 the targets are 40, 20 and 30. The middle turn covers twice the angle and gets twice the
// time, which keeps the pace even.
void WobbleInPlace(Transform& transform) {
    const Vec3 angles = transform.EulerAngles();
    const auto turn = [&](float degrees, float seconds) {
        return Tweens::RotateLocal(transform, FromEuler(angles + Vec3(0, 0, degrees)), seconds)
            .SetEase(Ease::InOutSine);
    };
    Tweens::Sequence(transform)
        .Append(turn(WobbleDegrees, 0.1f))
        .Append(turn(-WobbleDegrees, 0.2f))
        .Append(turn(0, 0.1f));
}

// The landing point is the piece's present position, so a hop ends where it began. A dragged piece
// is left alone, as the tween would compete with the finger over its position.
void RecycleDraggableObject::DoJump() {
    if (activelyDragged) return;
    Tweens::JumpLocal(GetTransform(), GetTransform().LocalPosition(), 1, 1, JumpSeconds);
    Audio::Get().PlayAt("cgv_sfx_j2_trash_item_jump", GetTransform());
}

void RecycleDraggableObject::EnableIdleJumping(float initialDelayExtra) {
    StartRoutine(DelayedIdleJumping(initialDelayExtra));
}

TimedRoutine RecycleDraggableObject::DelayedIdleJumping(float initialDelayExtra) {
    co_await Seconds(initialDelayExtra);
    Log::Info("starting idle jumping");
    // Tested after the delay, so a piece taken out meanwhile does not start hopping, and a second
    // call does not add a second loop. The loop then waits its own pause first: with an extra
    // delay of 2 and the default pause of 7, the first hop comes after 9 seconds.
    if (owningContainer && !activelyDragged && !idleJumpingRoutine) idleJumpingRoutine = StartRoutine(IdleJumping());
}

TimedRoutine RecycleDraggableObject::IdleJumping() {
    co_await Seconds(idleJumpingPause);
    while (owningContainer && !activelyDragged) {
        DoJump();
        co_await Seconds(idleJumpingPause);
    }
    idleJumpingRoutine = {};
}

void RecycleDraggableObject::AddContainer(Ref<IContainer> container) {
    DraggableObject::AddContainer(container);
    // Read after the base call, because the shine follows actual ownership and not the mere
    // request.
    if (owningContainer) ShineToggle(false);
}

void RecycleDraggableObject::RemoveFromContainer() {
    DraggableObject::RemoveFromContainer();
    // If a container still owns the piece after the base call, its shine and its hopping stay as
    // they were.
    if (owningContainer) return;
    ShineToggle(true);
    idleJumpingRoutine.Stop();
    idleJumpingRoutine = {};
}

void RecycleDraggableObject::NotReleasedOnContainer() {
    // Removal comes first because StartIdleWobble refuses a piece that still has a container.
    RemoveFromContainer();
    StartIdleWobble(Random::Range(2.f, 3.f));
}

}  // namespace Cindergrove::Scripts::Interactions
