#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Layers.h"
#include "frontend/carousel/CarouselItem.h"
#include "frontend/carousel/CarouselLights.h"
#include "frontend/panels/IUIController.h"
#include "input/touch/MultiTouchInputService.h"

namespace Pellimore::Utils {

/// Items on an arc round the camera. A drag, or a tap on a neighbour, brings one to the front; a tap there selects it.
class SelectionCarousel3D : public SceneComponent {
public:
    static void Describe(TypeBuilder<SelectionCarousel3D>& type);

    /// Ignored while it is snapping.
    void GoToIndex(int index);
    void Next() { GoToIndex(carouselIndex + 1); }
    void Previous() { GoToIndex(carouselIndex - 1); }
    /// An item is selected only once, until `ClearSelection`.
    void Select();
    void ClearSelection() { selectedItem = nullptr; }

    IEventRegister<Ref<CarouselItem>, bool>& ItemHighlighted() { return itemHighlighted; }
    IEventRegister<Ref<CarouselItem>>& ItemSelected() { return itemSelected; }

private:
    static constexpr float transitionDuration = 0.2f;

    void OnStarted() override;
    void OnFrame() override;
    void CreateItems();
    int Count() const { return int(carouselItems.size()); }
    void Highlight(bool state);
    void UpdateItemArrangement();
    void TurnTo(float degrees) { container->SetLocalEulerAngles({0, -degrees, 0}); }
    TimedRoutine MoveToPosition(float targetAngle);

    void HandlePressed(TouchPtr touch) { pointer = touch->currentPosition; }
    void HandleDragBegan(TouchPtr touch);
    void HandleReleased(TouchPtr touch);
    void HandleTapped(Ref<SceneObject> target);
    bool IsPointerOverInterface() const;

    Ref<MultiTouchInputService> multiTouchInputService;
    Ref<IUIController> uiController;

    Ref<Transform> container;
    float radius = 5;
    float spacingInDegrees = 5;
    int numberOfVisibleItemsAroundSelection = 2;
    AssetRef<ObjectTemplate> carouselItemTemplate;
    std::vector<AssetRef<ContentData>> carouselItemData;
    int startingIndex = 0;
    float dragSensitivity = 1;  ///< Degrees for a drag as long as the screen is high.
    Ref<ContentAvailabilityFeedback> highlightedContentAvailability;
    Ref<ShadeOverlayController> shadeOverlayController;
    AssetRef<PanelRequestData> unavailableContentPanel;

    std::vector<Ref<CarouselItem>> carouselItems;
    Ref<CarouselItem> highlightedItem;
    Ref<CarouselItem> selectedItem;
    int carouselIndex = -1;
    EventSlot<Ref<CarouselItem>, bool> itemHighlighted;
    EventSlot<Ref<CarouselItem>> itemSelected;

    Vec2 pointer;                                  ///< Where the latest finger came down.
    float screenHeight = float(Screen::Height());  ///< Pixels.
    Layer UILayer;
    std::vector<int> draggingInputs;
    float activeDragAmount = 0;  ///< Degrees.
    RoutineHandle transitionRoutine;
};

}  // namespace Pellimore::Utils

using Pellimore::Utils::SelectionCarousel3D;
