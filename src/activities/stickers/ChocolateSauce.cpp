/*
 * Moves a sauce bottle by drag or tap and ends both in Pour, which starts a jump and, beside it, a
 * routine that puts a random sauce sticker on the page. A tap first flies the bottle to a tap
 * position if there is one. When the jump ends the bottle goes back to the place recorded at the
 * start. Input is switched off when a tap or pour begins and on again when the bottle is home.
 */
#include "activities/stickers/ChocolateSauce.h"

#include "activities/stickers/Sticker.h"
#include "activities/stickers/StickerGame.h"
#include "core/utils/ListExtensions.h"
#include "engine/audio/Audio.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "input/pointer/InputHandler.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

// Shorter than JumpSeconds, so the splash is made before the jump ends and the bottle heads home.
constexpr float RespawnDelay = 0.6f;
constexpr float JumpPower = 70, JumpSeconds = 0.8f;
constexpr int JumpCount = 2;
constexpr float TurnSeconds = 0.5f, FlySeconds = 0.8f, ReturnSeconds = 1;

}  // namespace

void ChocolateSauce::Describe(TypeBuilder<ChocolateSauce>& type) {
    using Self = ChocolateSauce;
    type.Field("stickerGame", &Self::stickerGame);
    type.Field("inputHandler", &Self::inputHandler);
    type.Field("stickerRespawnPoint", &Self::stickerRespawnPoint);
    type.Field("sauceStickers", &Self::sauceStickers);
    type.Field("tapPositions", &Self::tapPositions);
    type.Field("soundPickUp", &Self::soundPickUp);
    type.Property("initialPosition", &Self::initialPosition);
    type.Operation("GoToInitialPosition", &Self::GoToInitialPosition);
    type.Operation("RespawnSauce", &Self::RespawnSauce);
}

void ChocolateSauce::OnCreated() {
    inputHandler->OnPointerClickEvent().AddListener({this, &Self::HandleTap});
    inputHandler->OnPointerDownEvent().AddListener({this, &Self::HandleTouchBegin});
    inputHandler->OnDragBeginEvent().AddListener({this, &Self::HandleDragBegin});
    inputHandler->OnDragTransformUpdate().AddListener({this, &Self::HandleDrag});
    inputHandler->OnDragEndEvent().AddListener({this, &Self::HandleDragEnd});
}

// A world position, as the Move in GoToInitialPosition needs.
void ChocolateSauce::OnStarted() { initialPosition = GetTransform().Position(); }

void ChocolateSauce::HandleTouchBegin(PointerEvent&) { GetTransform().SetAsLastSibling(); }

void ChocolateSauce::HandleDragBegin(PointerEvent&) {
    if (!soundPickUp.empty()) Audio::Get().Play(soundPickUp);
    // The timeout stays off while the finger holds the bottle; Pour starts it again on release.
    stickerGame->CancelTimeout();
    GetTransform().SetAsLastSibling();
}

void ChocolateSauce::HandleDrag(Vec3, Quat, PointerEvent& pointer) {
    const std::optional<Vec2> finger = stickerGame->DragContainer()->ScreenToLocal(pointer.position);
    // Without a local point for the finger the bottle stays put for this step.
    if (finger) GetTransform().SetLocalPosition({*finger + dragOffset, 0});
}

void ChocolateSauce::HandleDragEnd(PointerEvent&) { Pour(); }

void ChocolateSauce::Pour() {
    stickerGame->ResetTimeout();
    inputHandler->SetInteractive(false);
    StartRoutine(RespawnAfter(RespawnDelay));
    Transform& transform = GetTransform();
    // The target is the bottle's own position, so it jumps on the spot and the completion callback
    // sends it home.
    Tweens::JumpLocal(transform, transform.LocalPosition(), JumpPower, JumpCount, JumpSeconds)
        .OnComplete({this, &Self::GoToInitialPosition});
}

TimedRoutine ChocolateSauce::RespawnAfter(float seconds) {
    co_await Seconds(seconds);
    RespawnSauce();
}

void ChocolateSauce::HandleTap(PointerEvent&) {
    stickerGame->ResetTimeout();
    Transform& transform = GetTransform();
    transform.SetAsLastSibling();
    inputHandler->SetInteractive(false);
    if (tapPositions.empty()) return Pour();
    const Ref<Transform> place = tapPositions.front();
    Tweens::Rotate(transform, inputHandler->DragRotation, TurnSeconds);
    // The list turns only on arrival, after which Pour starts: places A, B, C become B, C, A, and
    // the next tap flies to B. The early return above guarantees the first element that the
    // rotation skips over.
    Tweens::Move(transform, place->Position(), FlySeconds).OnComplete({this, [this] {
                                                                           // The places take turns.
                                                                           std::rotate(tapPositions.begin(),
                                                                                       tapPositions.begin() + 1,
                                                                                       tapPositions.end());
                                                                           Pour();
                                                                       }});
}

void ChocolateSauce::GoToInitialPosition() {
    Transform& transform = GetTransform();
    Tweens::RotateLocal(transform, Quat(), TurnSeconds);
    Tweens::Move(transform, initialPosition, ReturnSeconds).OnComplete({this, [this] {
                                                                            // Nothing else in this class switches input back on,
                                                                            // so a pour has to end here before the bottle can be
                                                                            // used again.
                                                                            inputHandler->SetInteractive(true);
                                                                        }});
}

void ChocolateSauce::RespawnSauce() {
    using BaseActivities::StickersActivity::Sticker;
    // On a full page, or with no sauces set, the bottle still jumps and returns but leaves no
    // sticker.
    if (!stickerGame->CanPlaceNewSticker() || sauceStickers.empty()) return;
    // Shuffling the member list and taking its front is the random choice; the same sauce may come
    // up twice running.
    CoreExtensions::Shuffle(sauceStickers);
    const Ref<Transform> page = &stickerGame->StickerContainer()->GetTransform();
    const Ref<SceneObject> created = Instantiate(sauceStickers.front(), stickerRespawnPoint->Position(), Quat(), page);
    const Ref<Sticker> sticker = created ? created->GetComponent<Sticker>() : nullptr;
    if (!sticker) return;
    // Has to come before HandlePlacement, which resets the timeout through the sticker's game.
    sticker->SetStickerGame(stickerGame);
    stickerGame->AddSticker(sticker);
    sticker->HandlePlacement();
}

}  // namespace Cindergrove::Scripts::Interactions
