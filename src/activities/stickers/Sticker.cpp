/*
 * Turns pointer events into what a sticker does: a tap plays a random clip, a drag moves it, and
 * letting go either places it or, after a long last step, throws it. A thrown sticker is moved by
 * OnFrame until it is off the screen; then OnThrownFromScreen fires and StickerGame removes it.
 * The game must be set before the first tap, drag or placement, because those handlers work
 * through it. The hoovered and thrown flags keep the other actions off a sticker that is already
 * leaving.
 */
#include "activities/stickers/Sticker.h"

#include "activities/stickers/StickerGame.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/UIExtensions.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "input/pointer/InputHandler.h"

namespace Cindergrove::BaseActivities::StickersActivity {

namespace {

// Compared with the squared length, which saves a root: a step of (80, 70) gives 11300 and throws,
// (60, 70) gives 8500 and places.
constexpr float ThrowStepSquared = 100 * 100;  ///< A last drag step longer than 100 units throws.
// A last step of 120 units across becomes 3000 units a second, and ThrowSpin makes that 75 degrees
// a second.
constexpr float ThrowSpeedUp = 25;
constexpr float ThrowSpin = 0.025f;  ///< Degrees a second for each unit a second across.

}  // namespace

void Sticker::Describe(TypeBuilder<Sticker>& type) {
    using Self = Sticker;
    type.Field("stickerGame", &Self::stickerGame);
    type.Field("clips", &Self::clips);
    type.Field("aSource", &Self::aSource);
    type.Field("inputHandler", &Self::inputHandler);
    type.Field("soundPickUp", &Self::soundPickUp);
    type.Field("soundPlaced", &Self::soundPlaced);
    type.Property("hasBeenDropped", &Self::hasBeenDropped);
    type.Property("velocity", &Self::velocity);
    type.Property("IsBeingHoovered", &Self::isBeingHoovered);
    type.Property("IsBeingThrown", &Self::isBeingThrown);
    type.Property("IsBeingDragged", &Self::IsBeingDragged);
    type.Operation("HandleLongPressBegin", &Self::HandleLongPressBegin);
    type.Operation("Signal", &Self::Signal);
    type.Operation("Disable", &Self::Disable);
}

void Sticker::OnCreated() {
    inputHandler->OnPointerClickEvent().AddListener({this, &Self::HandleTap});
    inputHandler->OnPointerDownEvent().AddListener({this, &Self::HandleTouchBegin});
    inputHandler->OnDragBeginEvent().AddListener({this, &Self::HandleDragBegin});
    inputHandler->OnDragTransformUpdate().AddListener({this, &Self::HandleDrag});
    inputHandler->OnDragEndEvent().AddListener({this, &Self::HandleDragEnd});
    initScale = GetTransform().LocalScale();
}

bool Sticker::IsBeingDragged() const { return inputHandler && inputHandler->IsDragged(); }

void Sticker::SetBeingHoovered(bool value) {
    isBeingHoovered = value;
    // Passing false clears the flag but does not switch input back on.
    if (value) inputHandler->SetInteractive(false);
}

void Sticker::HandleTouchBegin(PointerEvent&) { GetTransform().SetAsLastSibling(); }

void Sticker::HandleTap(PointerEvent&) { Tap(); }

void Sticker::Tap() {
    stickerGame->ResetTimeout();
    PlayRandomClip();
    GetTransform().SetAsLastSibling();
}

void Sticker::HandlePlacement() {
    // The exchange sets the flag and returns its old value, so later drops of the same sticker are
    // silent.
    if (std::exchange(hasBeenDropped, true)) return;
    PlayGroup(soundPlaced);
    Tap();
}

void Sticker::HandleDragBegin(PointerEvent& pointer) {
    const std::optional<Vec2> finger = stickerGame->DragContainer()->ScreenToLocal(pointer.position);
    stickerGame->CancelTimeout();
    GetTransform().SetAsLastSibling();
    PlayGroup(soundPickUp);
    // Cleared so that a drag without movement cannot be thrown by the step of an earlier one.
    velocity = {};
    previousPosition = Vec2(GetTransform().LocalPosition());
    // Keeps the grabbed spot under the finger: with the sticker at (50, 20) and the finger at (40,
    // 10) the offset is (10, 10), and a finger at (60, 10) then puts the sticker at (70, 20).
    if (finger) dragOffset = previousPosition - *finger;
}

void Sticker::HandleDrag(Vec3, Quat, PointerEvent& pointer) {
    const std::optional<Vec2> finger = stickerGame->DragContainer()->ScreenToLocal(pointer.position);
    if (!finger) return;
    const Vec2 position = *finger + dragOffset;
    GetTransform().SetLocalPosition({position, 0});
    velocity = position - previousPosition;
    previousPosition = position;
}

void Sticker::HandleDragEnd(PointerEvent&) {
    Transform& transform = GetTransform();
    const Ref<RectTransform> page = stickerGame->StickerContainer();
    // A sticker pulled from the palette begins on the drag layer; keeping the world pose stops it
    // from jumping as it changes parent.
    if (transform.Parent() != &page->GetTransform()) transform.SetParent(page->GetTransform(), Keep::WorldPose);
    stickerGame->ResetTimeout();
    if (isBeingHoovered) return;  // The vacuum took it from the finger: it is on its way up.
    // Returns before HandlePlacement, so a thrown sticker makes no placed sound.
    if (Dot(velocity, velocity) > ThrowStepSquared) return Throw();
    // Back to its own size, but a mirrored sticker stays mirrored.
    const float side = transform.LocalScale().x < 0 ? -1.0f : 1.0f;
    transform.SetLocalScale({side * std::abs(initScale.x), initScale.y, initScale.z});
    transform.SetAsLastSibling();
    HandlePlacement();
}

void Sticker::Throw() {
    // Input ends before the flag is set, so that the finger and OnFrame do not both move the
    // sticker.
    inputHandler->TerminateInput();
    inputHandler->SetInteractive(false);
    isBeingThrown = true;
    velocity *= ThrowSpeedUp;
}

void Sticker::OnFrame() {
    if (!isBeingThrown) return;
    Transform& transform = GetTransform();
    const float dt = Time::DeltaTime();
    // Scaled by the frame time: 3000 units a second over 0.02 seconds is 60 units.
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(velocity * dt, 0));
    transform.Rotate({0, 0, velocity.x * dt * ThrowSpin});
    // Stays last, because StickerGame's listener destroys this sticker's object.
    if (!UIExtensions::IsPartiallyVisible(*GetComponent<RectTransform>())) OnThrownFromScreen.Invoke(this);
}

void Sticker::TransferTouch(PointerEvent& pointer) {
    // The finger went down on another object, so the press and the drag are begun by hand once the
    // pointer belongs to this sticker.
    pointer.Retarget(&GetObject());
    Transform& transform = GetTransform();
    const Ref<RectTransform> parent = transform.Parent()->GetComponent<RectTransform>();
    if (const std::optional<Vec2> finger = parent ? parent->ScreenToLocal(pointer.position) : std::nullopt)
        transform.SetLocalPosition({*finger, 0});
    inputHandler->OnPointerDown(pointer);
    inputHandler->OnBeginDrag(pointer);
    PlayGroup(soundPickUp);
}

void Sticker::HandleLongPressBegin() {
    if (isBeingThrown || isBeingHoovered) return;
    Transform& transform = GetTransform();
    const Vec3 scale = transform.LocalScale();
    // Only the sign of x changes, so a second long press turns the sticker back.
    transform.SetLocalScale({-scale.x, scale.y, scale.z});
}

void Sticker::Signal() {
    if (!isBeingThrown && !isBeingHoovered) Tap();
}

void Sticker::Disable() { inputHandler->TerminateInput(); }

void Sticker::PlayRandomClip() {
    if (clips.empty() || !aSource) return;
    aSource->PlayOneShot(CoreExtensions::Pick(clips));
}

void Sticker::PlayGroup(const std::string& sound) const {
    if (!sound.empty()) Audio::Get().Play(sound);
}

}  // namespace Cindergrove::BaseActivities::StickersActivity
