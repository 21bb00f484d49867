#pragma once

#include <string>
#include <vector>

#include "activities/timeout/AbstractSceneController.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

class Button;
class Camera;
class Canvas;
class CanvasScaler;
class Image;
class RectTransform;
class Sprite;

namespace Cindergrove::BaseActivities::StickersActivity {

class Sticker;
class StickersScrollViewController;

/// The sticker book: a picture to stick on, a palette of stickers, a button that swaps the picture, one that
/// vacuums the page clean, and a close button. It nudges an idle child by wiggling the palette.
class StickerGame : public AbstractSceneController {
public:
    static constexpr Color transparent{1, 1, 1, 0};
    static constexpr Vec2 hiddenPanelPosition{0, 400};

    using Self = StickerGame;

    static void Describe(TypeBuilder<StickerGame>& type);

    Ref<Camera> UICamera() const { return uiCamera; }
    Ref<RectTransform> StickerContainer() const { return stickerContainer; }
    Ref<RectTransform> DragContainer() const { return stickerDragContainer; }
    Ref<Canvas> GameCanvas() const { return gameCanvas; }
    Ref<CanvasScaler> Scaler() const { return scaler; }
    bool CanPlaceNewSticker() const { return currentStickersCount < maxStickers; }
    int CurrentStickersCount() const { return currentStickersCount; }
    const std::vector<Ref<Sticker>>& PlacedStickers() const { return placedStickers; }
    /// The page's local point under a screen point.
    std::optional<Vec2> ScreenToPage(Vec2 screenPoint) const;

    void HandleTimeOut() override;
    void CloseGame(Action<> onComplete);
    void AddSticker(Ref<Sticker> sticker);
    void RemoveSticker(Ref<Sticker> sticker);
    void RemoveAllStickers();
    void HooverStickers();
    void CycleBG();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void InitGame();
    void DeInitGame(Action<> onComplete);
    void SetBackground();
    void FadeIn();
    void ShowUI();
    void FadeOut(Action<> onComplete);
    void DestroySticker(Ref<Sticker> sticker);
    void HandleStickerThrownFromScreen(Ref<Sticker> sticker);
    void HooverSticker(Sticker& sticker);
    void HandleStickersTimeOut();
    bool HasStickerLeftOnPage() const;

    Ref<Image> backgroundImage;
    std::vector<AssetRef<Sprite>> backgrounds;
    int backgroundIndex = 0;
    Ref<Button> hooverButton;
    Ref<Button> swapBGButton;
    Ref<Camera> uiCamera;
    Ref<RectTransform> stickerContainer;
    Ref<RectTransform> stickerDragContainer;
    Ref<Canvas> gameCanvas;
    Ref<CanvasScaler> scaler;
    Ref<RectTransform> uiPanel;
    Ref<StickersScrollViewController> scrollView;
    int maxStickers = 200;
    std::string soundWiggle;
    std::vector<Ref<Sticker>> placedStickers;
    int currentStickersCount = 0;
    /// Thrown before the last vacuum, which already counted them out.
    std::vector<Ref<Sticker>> uncountedStickers;
};

}  // namespace Cindergrove::BaseActivities::StickersActivity
