/*
 * Keeps the sticker page: it counts and lists the stickers, swaps and fades the background, and
 * clears the page. Stickers come in through AddSticker and leave through RemoveSticker, called
 * when a throw leaves the screen or a vacuum flight ends. The count is kept apart from the list,
 * because the vacuum zeroes it at once while the stickers are still flying, which makes room for
 * new ones straight away. Stickers already thrown at that moment go into uncountedStickers, so
 * that they are not subtracted again later.
 */
#include "activities/stickers/StickerGame.h"

#include <algorithm>

#include "activities/stickers/Sticker.h"
#include "activities/stickers/StickersScrollViewController.h"
#include "core/utils/ListExtensions.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/resources/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRaycaster.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "input/pointer/InputHandler.h"

namespace Cindergrove::BaseActivities::StickersActivity {

namespace {

constexpr float FadeInSeconds = 0.75f, ShowSeconds = 0.75f, FadeOutSeconds = 0.35f;
constexpr float HooverHeightAboveScreen = 500;  ///< Screen pixels.

}  // namespace

void StickerGame::Describe(TypeBuilder<StickerGame>& type) {
    using Self = StickerGame;
    type.Base<AbstractSceneController>();
    type.Field("backgroundImage", &Self::backgroundImage);
    type.Field("backgrounds", &Self::backgrounds);
    type.Property("backgroundIndex", &Self::backgroundIndex);
    type.Field("hooverButton", &Self::hooverButton);
    type.Field("swapBGButton", &Self::swapBGButton);
    type.Field("uiCamera", &Self::uiCamera);
    type.Field("stickerContainer", &Self::stickerContainer);
    type.Field("stickerDragContainer", &Self::stickerDragContainer);
    type.Field("gameCanvas", &Self::gameCanvas);
    type.Field("scaler", &Self::scaler);
    type.Field("uiPanel", &Self::uiPanel);
    type.Field("scrollView", &Self::scrollView);
    type.Field("maxStickers", &Self::maxStickers);
    type.Field("soundWiggle", &Self::soundWiggle);
    type.Property("placedStickers", &Self::placedStickers);
    type.Property("currentStickersCount", &Self::currentStickersCount);
    type.Property("CanPlaceNewSticker", &Self::CanPlaceNewSticker);
    type.Operation("HooverStickers", &Self::HooverStickers);
    type.Operation("CycleBG", &Self::CycleBG);
}

void StickerGame::OnCreated() {
    AbstractSceneController::OnCreated();
    hooverButton->onClick.AddListener({this, &Self::HooverStickers});
    swapBGButton->onClick.AddListener({this, &Self::CycleBG});
}

void StickerGame::OnStarted() {
    AbstractSceneController::OnStarted();
    InitGame();
}

void StickerGame::OnDestroyed() {
    AbstractSceneController::OnDestroyed();
    // Either button may be gone before the book is, so both are tested.
    if (hooverButton) hooverButton->onClick.RemoveListener({this, &Self::HooverStickers});
    if (swapBGButton) swapBGButton->onClick.RemoveListener({this, &Self::CycleBG});
}

std::optional<Vec2> StickerGame::ScreenToPage(Vec2 screenPoint) const {
    return stickerContainer->ScreenToLocal(screenPoint);
}

void StickerGame::HandleTimeOut() { HandleStickersTimeOut(); }

void StickerGame::InitGame() {
    RemoveAllStickers();
    GetObject().SetActive(true);
    // Set by hand, since RemoveAllStickers does not touch the count.
    currentStickersCount = 0;
    SetBackground();
    ShowUI();
}

void StickerGame::SetBackground() {
    // CycleBG keeps the index within the list. With no backgrounds the image keeps its sprite and
    // still fades in.
    if (!backgrounds.empty()) backgroundImage->SetSprite(backgrounds.at(std::size_t(backgroundIndex)));
    FadeIn();
}

void StickerGame::FadeIn() {
    // Off until the fade completes, so the button cannot swap again halfway.
    swapBGButton->SetInteractable(false);
    Tweens::Kill(*backgroundImage);
    Image* image = backgroundImage.Get();
    Tweens::Between(*image, transparent, Color::White, FadeInSeconds, [image](Color c) { image->SetColor(c); })
        .SetEase(Ease::Linear)
        .OnComplete({this, [this] { swapBGButton->SetInteractable(true); }});
}

void StickerGame::ShowUI() {
    RectTransform* panel = uiPanel.Get();
    Tweens::Between(*panel, hiddenPanelPosition, Vec2(), ShowSeconds, [panel](Vec2 p) {
        panel->SetAnchoredPosition(p);
    }).SetEase(Ease::OutBack);
}

void StickerGame::CycleBG() {
    ResetTimeout();
    // Three backgrounds go 0, 1, 2, 0; the test for an empty list avoids a remainder by zero.
    backgroundIndex = backgrounds.empty() ? 0 : (backgroundIndex + 1) % int(backgrounds.size());
    scrollView->ResetScroll();
    SetBackground();
}

void StickerGame::CloseGame(Action<> onComplete) {
    // Switched off before the fade, so that the canvas takes no more touches while the book is
    // leaving.
    if (const Ref<CanvasRaycaster> raycaster = gameCanvas->GetComponent<CanvasRaycaster>())
        raycaster->SetEnabled(false);
    DeInitGame(std::move(onComplete));
}

void StickerGame::DeInitGame(Action<> onComplete) { FadeOut(std::move(onComplete)); }

void StickerGame::FadeOut(Action<> onComplete) {
    // A fade-in or panel slide still running would fight the tweens below over the same colour and
    // position.
    Tweens::Kill(*backgroundImage);
    Tweens::Kill(*uiPanel);
    Image* image = backgroundImage.Get();
    RectTransform* panel = uiPanel.Get();
    Tweens::Tint(*image, transparent, FadeOutSeconds).SetEase(Ease::Linear);
    // Starts from the panel's current position, so closing during the slide-in causes no jump.
    Tweens::To(
        *panel, [panel] { return panel->AnchoredPosition(); }, [panel](Vec2 p) { panel->SetAnchoredPosition(p); },
        hiddenPanelPosition, FadeOutSeconds)
        .SetEase(Ease::InBack)
        .OnComplete({this, [this, onComplete] {
                         onComplete();
                         // The callback runs first and may end the book itself, hence the test
                         // before touching the object.
                         if (IsAlive()) GetObject().SetActive(false);
                     }});
}

void StickerGame::AddSticker(Ref<Sticker> sticker) {
    sticker->OnThrownFromScreen.AddListener({this, &Self::HandleStickerThrownFromScreen});
    // No limit is checked here; callers ask CanPlaceNewSticker before they create a sticker.
    ++currentStickersCount;
    placedStickers.push_back(sticker);
    hooverButton->SetInteractable(true);
}

bool StickerGame::HasStickerLeftOnPage() const {
    // Stickers on their way out do not count, so the vacuum button goes off when the last resting
    // one is gone.
    return std::ranges::any_of(placedStickers, [](const Ref<Sticker>& sticker) {
        return sticker && !sticker->IsBeingHoovered() && !sticker->IsBeingThrown();
    });
}

void StickerGame::RemoveSticker(Ref<Sticker> sticker) {
    std::erase(placedStickers, sticker);
    // Asked after the erase, so the leaving sticker cannot keep the button on.
    hooverButton->SetInteractable(HasStickerLeftOnPage());
    DestroySticker(sticker);
}

void StickerGame::DestroySticker(Ref<Sticker> sticker) {
    std::erase(uncountedStickers, sticker);
    if (!sticker) return;
    sticker->OnThrownFromScreen.RemoveListener({this, &Self::HandleStickerThrownFromScreen});
    Destroy(&sticker->GetObject());
}

void StickerGame::RemoveAllStickers() {
    // The member is emptied before the loop, which walks the list taken out of it; a RemoveSticker
    // call in between cannot disturb the walk.
    for (const Ref<Sticker>& sticker : std::exchange(placedStickers, {})) DestroySticker(sticker);
    hooverButton->SetInteractable(false);
}

void StickerGame::HandleStickerThrownFromScreen(Ref<Sticker> sticker) {
    // One thrown before the last vacuum was counted out by it already.
    if (std::ranges::find(uncountedStickers, sticker) == uncountedStickers.end()) --currentStickersCount;
    // Comes after the lookup above, because DestroySticker also drops the sticker from
    // uncountedStickers.
    RemoveSticker(sticker);
}

void StickerGame::HooverStickers() {
    hooverButton->SetInteractable(false);
    // With five stickers, one of them in mid-throw, the count drops from 5 to 0, four fly up and
    // the fifth is noted as uncounted. When it leaves the screen the count stays 0 instead of
    // falling to -1.
    currentStickersCount = 0;
    // Walks a copy, since the flights started here end in RemoveSticker, which changes the list.
    for (const Ref<Sticker>& sticker : std::vector(placedStickers)) {
        if (!sticker) continue;
        if (sticker->IsBeingThrown()) {
            if (std::ranges::find(uncountedStickers, sticker) == uncountedStickers.end())
                uncountedStickers.push_back(sticker);
        } else if (!sticker->IsBeingHoovered()) {
            HooverSticker(*sticker);
        }
    }
}

void StickerGame::HooverSticker(Sticker& sticker) {
    sticker.SetBeingHoovered(true);
    // The hoovered flag is already set, so if this ends a drag, HandleDragEnd neither throws nor
    // places the sticker.
    sticker.Input().TerminateInput();
    // On a screen 1080 pixels high this is the page point under y = 1580. Only its y is used; the
    // sticker keeps its own x and rises straight up.
    const std::optional<Vec2> above = ScreenToPage({0, float(Screen::Height()) + HooverHeightAboveScreen});
    if (!above) return;
    Transform& transform = sticker.GetTransform();
    const float seconds = Random::Range(1.0f, 2.0f);
    const Vec3 turned = transform.LocalEulerAngles() + Vec3(0, 0, Random::Range(-90.0f, 90.0f));
    const float wobble = Random::Range(0.0f, 1.0f) < 0.5f ? -8.0f : 8.0f;
    const Ref<Sticker> flying = &sticker;
    // The move lasts the full time, the turn half and the wobble three quarters: 1.6, 0.8 and 1.2
    // seconds, for example. The sticker is removed whether the sequence completes or is killed
    // early.
    Tweens::Sequence(sticker)
        .Append(Tweens::MoveLocal(transform, {transform.LocalPosition().x, above->y, 0}, seconds).SetEase(Ease::InExpo))
        .Join(Tweens::RotateLocal(transform, FromEuler(turned), seconds * 0.5f))
        .Join(Tweens::PunchRotation(transform, {0, 0, wobble}, seconds * 0.75f, 13, 0.5f))
        .OnComplete({this, [this, flying] { RemoveSticker(flying); }})
        .OnKill({this, [this, flying] { RemoveSticker(flying); }});
}

void StickerGame::HandleStickersTimeOut() {
    const bool isHolding = std::ranges::any_of(
        placedStickers, [](const Ref<Sticker>& sticker) { return sticker && sticker->IsBeingDragged(); });
    // A child holding a sticker is not idle, so there is no sound and no wiggle.
    if (isHolding) return;
    if (!soundWiggle.empty()) Audio::Get().Play(soundWiggle);
    scrollView->HandleTimeOut();
}

}  // namespace Cindergrove::BaseActivities::StickersActivity
