#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneComponent.h"

class Button;
class ObjectTemplate;
class PointerEvent;
class Transform;

namespace Cindergrove::BaseActivities::StickersActivity {

class StickerGame;
class Sticker;

/// One button of the palette. Tapped, it puts its sticker in the middle of the page; pulled out, it hands the finger
/// to a new sticker.
class StickerUIElement : public SceneComponent {
public:
    using Self = StickerUIElement;

    static void Describe(TypeBuilder<StickerUIElement>& type);

    Ref<StickerGame> Game() const { return game; }
    void SetGame(Ref<StickerGame> value) { game = value; }
    void HandleButtonClick();
    void DragOut(PointerEvent& pointer);
    void Signal(float direction);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    Ref<Sticker> CreateNewSticker(Transform& parent);

    Ref<StickerGame> game;
    AssetRef<ObjectTemplate> stickerTemplate;
    Ref<Button> button;
    int stickerCount = 0;
};

}  // namespace Cindergrove::BaseActivities::StickersActivity
