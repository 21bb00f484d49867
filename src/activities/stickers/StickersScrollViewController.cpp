/*
 * Tells a scroll from a pull in a row of sticker buttons, and fills and empties that row. The
 * scroll rect's drag events drive it: the start remembers the button under the press, and the
 * updates measure the finger against that start until the drag counts as a scroll or the button is
 * handed the pointer. Handing over forgets the button, which makes later updates of the same drag
 * do nothing here.
 */
#include "activities/stickers/StickersScrollViewController.h"

#include <algorithm>

#include "activities/stickers/StickerGame.h"
#include "activities/stickers/StickerUIElement.h"
#include "core/utils/ListExtensions.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "input/pointer/MultiEventMultiTouchScrollRect.h"

namespace Cindergrove::BaseActivities::StickersActivity {

namespace {

constexpr float ScrollFrom = 45, ScrollTo = 135;  ///< Degrees from straight down: a drag in between scrolls.
constexpr float WiggleDegrees = 40, WiggleSeconds = 0.65f;
constexpr int WiggleVibrato = 8;
constexpr float OverscrollLimit = 0.5f;  ///< Beyond either end, by this share, the finger pulls a sticker out.

}  // namespace

void StickersScrollViewController::Describe(TypeBuilder<StickersScrollViewController>& type) {
    using Self = StickersScrollViewController;
    type.Field("game", &Self::game);
    type.Field("scrollRect", &Self::scrollRect);
    type.Field("parentRect", &Self::parentRect);
    type.Field("content", &Self::content);
    type.Field("dragTreshold", &Self::dragTreshold);
    type.Property("selectedElement", &Self::selectedElement);
    type.Property("scrollDragInited", &Self::scrollDragInited);
    type.Operation("ResetScroll", &Self::ResetScroll);
    type.Operation("HandleTimeOut", &Self::HandleTimeOut);
}

void StickersScrollViewController::OnStarted() {
    scrollRect->OnStartDrag.AddListener({this, &Self::HandleBeginDrag});
    scrollRect->OnUpdateDrag.AddListener({this, &Self::HandleDrag});
    scrollRect->OnStopDrag.AddListener({this, &Self::HandleEndDrag});
    // Pointer positions are in pixels, dragTreshold in canvas units. A reference height of 1080 on
    // a screen 2160 high gives 0.5, so a threshold of 50 takes 100 pixels of travel. Without a
    // scaler the ratio stays 1.
    if (const Ref<CanvasScaler> scaler = game->Scaler())
        canvasToScrennRatio = scaler->ReferenceResolution().y / float(Screen::Height());
}

void StickersScrollViewController::OnActivated() { ResetScroll(); }

void StickersScrollViewController::OnDestroyed() {
    if (!scrollRect) return;
    scrollRect->OnStartDrag.RemoveListener({this, &Self::HandleBeginDrag});
    scrollRect->OnUpdateDrag.RemoveListener({this, &Self::HandleDrag});
    scrollRect->OnStopDrag.RemoveListener({this, &Self::HandleEndDrag});
}

void StickersScrollViewController::ResetScroll() {
    if (scrollRect) scrollRect->SetNormalizedPosition(Horizontal, 0);
}

void StickersScrollViewController::HandleTimeOut() {
    Transform& buttons = content->GetTransform();
    for (int i = 0; i < buttons.ChildCount(); ++i) {
        const float degrees = i % 2 == 0 ? WiggleDegrees : -WiggleDegrees;
        Tweens::PunchRotation(buttons.Child(i), {0, 0, degrees}, WiggleSeconds, WiggleVibrato, 1);
    }
}

void StickersScrollViewController::HandleBeginDrag(PointerEvent& pointer) {
    const Ref<SceneObject> hit = pointer.pressHit.object;
    // The hit may be a part of the button, so the search climbs to its parents. A press beside the
    // buttons leaves null, and HandleDrag then ignores the whole drag.
    selectedElement = hit ? hit->GetComponentInParent<StickerUIElement>() : nullptr;
    scrollDragInited = false;
    initInputPos = pointer.position;
}

void StickersScrollViewController::HandleEndDrag(PointerEvent&) { game->ResetTimeout(); }

void StickersScrollViewController::HandleDrag(PointerEvent& pointer) {
    if (!selectedElement) return;
    const Vec2 p = pointer.position;
    if (!scrollDragInited) {
        const Vec2 moved = p - initInputPos;
        const float length = Length(moved) * canvasToScrennRatio;
        // Down is 0, sideways 90, up 180. Once past the threshold, a move of (100, -20) gives
        // about 79 and scrolls, while (30, -90) gives about 18 and pulls out. A steep upward drag
        // decides nothing and is measured again at the next update.
        const float angle = Length(moved) > 0 ? Angle(moved, Vec2(0, -1)) : 0;
        const bool passed = length > dragTreshold;
        if (passed && ScrollFrom < angle && angle < ScrollTo) {
            scrollDragInited = true;
        } else if (passed && angle < ScrollFrom) {
            return DragOutSelectedElement(pointer);
        }
    }
    const Vec2 screen = Vec2(Screen::Size());
    // Holds the point a pixel inside the screen, so a finger sliding off the screen doesn't count
    // as leaving a palette that reaches that edge. This test also runs once scrolling has begun.
    const Vec2 clamped{std::clamp(p.x, 1.0f, screen.x - 1), std::clamp(p.y, 1.0f, screen.y - 1)};
    const float scrolled = scrollRect->NormalizedPosition().x;
    if (IsOutsidePalette(clamped) || scrolled < -OverscrollLimit || scrolled > 1 + OverscrollLimit)
        DragOutSelectedElement(pointer);
}

bool StickersScrollViewController::IsOutsidePalette(Vec2 screenPoint) const {
    return !parentRect->ContainsScreenPoint(screenPoint);
}

void StickersScrollViewController::DragOutSelectedElement(PointerEvent& pointer) {
    // The caller must have checked that an element is selected. It is cleared before the
    // hand-over, so one drag yields one sticker at most.
    const Ref<StickerUIElement> element = std::exchange(selectedElement, nullptr);
    element->DragOut(pointer);
    scrollRect->StopMovement();
    scrollRect->OnEndDrag(pointer);
}

// The list is taken by value, so shuffling leaves the caller's order alone.
void StickersScrollViewController::AddAndRandomizeUIElements(std::vector<AssetRef<ObjectTemplate>> elements) {
    RemoveAllStickerUIElements();
    for (const AssetRef<ObjectTemplate>& element : CoreExtensions::Shuffle(elements)) {
        const Ref<SceneObject> button = Instantiate(element, &content->GetTransform());
        if (const Ref<StickerUIElement> ui = button ? button->GetComponent<StickerUIElement>() : nullptr)
            ui->SetGame(game);
    }
}

void StickersScrollViewController::RemoveAllStickerUIElements() {
    Transform& buttons = content->GetTransform();
    while (buttons.ChildCount() > 0) {
        Transform& button = buttons.Child(buttons.ChildCount() - 1);
        // The loop runs until no child is left, so each button is detached here instead of relying
        // on Destroy to lower the count.
        button.SetParent(nullptr);
        Destroy(&button.GetObject());
    }
}

}  // namespace Cindergrove::BaseActivities::StickersActivity
