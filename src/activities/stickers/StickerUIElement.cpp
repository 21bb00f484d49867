/*
 * Makes stickers from a palette button's template in two ways: a click places one on the page at
 * the middle of the screen, and a drag makes one on the drag layer and hands it the finger. Both
 * check for room first and go through CreateNewSticker, which registers the sticker with the game.
 */
#include "activities/stickers/StickerUIElement.h"

#include "activities/stickers/Sticker.h"
#include "activities/stickers/StickerGame.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"

namespace Cindergrove::BaseActivities::StickersActivity {

void StickerUIElement::Describe(TypeBuilder<StickerUIElement>& type) {
    using Self = StickerUIElement;
    type.Field("game", &Self::game);
    type.Field("stickerTemplate", &Self::stickerTemplate);
    type.Property("stickerCount", &Self::stickerCount);
    type.Operation("HandleButtonClick", &Self::HandleButtonClick);
    type.Operation("Signal", &Self::Signal);
}

void StickerUIElement::OnCreated() {
    button = GetComponent<Button>();
    if (button) button->onClick.AddListener({this, &Self::HandleButtonClick});
}

void StickerUIElement::OnDestroyed() {
    if (button) button->onClick.RemoveListener({this, &Self::HandleButtonClick});
}

void StickerUIElement::HandleButtonClick() {
    if (!game->CanPlaceNewSticker()) return;
    game->ResetTimeout();
    const Vec2 middle = Vec2(Screen::Size()) * 0.5f;
    const std::optional<Vec2> point = game->ScreenToPage(middle);
    // Checked before anything is created, so a failure leaves no sticker behind.
    if (!point) return;
    const Ref<Sticker> sticker = CreateNewSticker(game->StickerContainer()->GetTransform());
    if (!sticker) return;
    sticker->GetTransform().SetLocalPosition({*point, 0});
    sticker->HandlePlacement();
}

void StickerUIElement::DragOut(PointerEvent& pointer) {
    if (!game->CanPlaceNewSticker()) return;
    // HandlePlacement is not called here: the sticker's own HandleDragEnd moves it to the page and
    // places it.
    if (const Ref<Sticker> sticker = CreateNewSticker(game->DragContainer()->GetTransform()))
        sticker->TransferTouch(pointer);
}

Ref<Sticker> StickerUIElement::CreateNewSticker(Transform& parent) {
    const Ref<SceneObject> created = Instantiate(stickerTemplate, &parent);
    const Ref<Sticker> sticker = created ? created->GetComponent<Sticker>() : nullptr;
    if (!sticker) {
        // An object without a Sticker is destroyed again, so a wrong template leaves nothing in
        // the scene.
        if (created) Destroy(created);
        Log::Error("The palette button {} makes no sticker", GetObject().Name());
        return nullptr;
    }
    // The game goes in first, because both callers next use methods that need it.
    sticker->SetStickerGame(game);
    game->AddSticker(sticker);
    ++stickerCount;
    return sticker;
}

void StickerUIElement::Signal(float direction) {
    // The sign of the direction picks the side: 1 punches by 40 degrees, -1 by -40.
    Tweens::PunchRotation(GetTransform(), {0, 0, direction * 40}, 0.65f, 8, 1);
}

}  // namespace Cindergrove::BaseActivities::StickersActivity
