#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneComponent.h"

class ObjectTemplate;
class PointerEvent;
class RectTransform;
// clang-format off
namespace Pellimore::UI::Controls { class MultiEventMultiTouchScrollRect; }
// clang-format on

namespace Cindergrove::BaseActivities::StickersActivity {

class StickerGame;
class StickerUIElement;

/// The palette of the sticker book. A sideways drag scrolls it; a pull down, or out of it, takes a sticker out.
class StickersScrollViewController : public SceneComponent {
public:
    using Self = StickersScrollViewController;

    static void Describe(TypeBuilder<StickersScrollViewController>& type);

    void ResetScroll();
    /// The buttons wiggle, turn and turn about.
    void HandleTimeOut();
    void AddAndRandomizeUIElements(std::vector<AssetRef<ObjectTemplate>> elements);
    void RemoveAllStickerUIElements();

private:
    void OnStarted() override;
    void OnActivated() override;
    void OnDestroyed() override;

    void HandleBeginDrag(PointerEvent& pointer);
    void HandleDrag(PointerEvent& pointer);
    void HandleEndDrag(PointerEvent& pointer);
    void DragOutSelectedElement(PointerEvent& pointer);
    bool IsOutsidePalette(Vec2 screenPoint) const;

    Ref<StickerGame> game;
    Ref<Pellimore::UI::Controls::MultiEventMultiTouchScrollRect> scrollRect;
    Ref<RectTransform> parentRect;
    Ref<RectTransform> content;
    float dragTreshold = 50;  ///< Canvas units.
    Ref<StickerUIElement> selectedElement;
    bool scrollDragInited = false;
    Vec2 initInputPos;
    float canvasToScrennRatio = 1;
};

}  // namespace Cindergrove::BaseActivities::StickersActivity
