/*
 * Lays content items on a circle and turns their container so that the chosen one comes to the
 * front. Drags, taps, Next and Previous lead to GoToIndex, which moves the highlight and
 * rearranges the items, and Select reports the highlighted item. The item at index i rests at i
 * times spacingInDegrees, and the container turns by the negative of that angle. While a turn is
 * running, GoToIndex does nothing.
 */
#include "frontend/carousel/SelectionCarousel3D.h"

#include <algorithm>

#include "engine/input/EventSystem.h"

namespace Pellimore::Utils {

void SelectionCarousel3D::Describe(TypeBuilder<SelectionCarousel3D>& type) {
    using Self = SelectionCarousel3D;
    type.Inject(&Self::multiTouchInputService);
    type.Inject(&Self::uiController);
    type.Field("container", &Self::container);
    type.Field("radius", &Self::radius);
    type.Field("spacingInDegrees", &Self::spacingInDegrees);
    type.Field("numberOfVisibleItemsAroundSelection", &Self::numberOfVisibleItemsAroundSelection);
    type.Field("carouselItemTemplate", &Self::carouselItemTemplate);
    type.Field("carouselItemData", &Self::carouselItemData);
    type.Field("startingIndex", &Self::startingIndex);
    type.Field("dragSensitivity", &Self::dragSensitivity);
    type.Field("highlightedContentAvailability", &Self::highlightedContentAvailability);
    type.Field("shadeOverlayController", &Self::shadeOverlayController);
    type.Field("unavailableContentPanel", &Self::unavailableContentPanel);
    type.Property("carouselIndex", &Self::carouselIndex);
    type.Operation("Next", &Self::Next);
    type.Operation("Previous", &Self::Previous);
    type.Operation("Select", &Self::Select);
}

// The items must exist before GoToIndex, which returns at once on an empty carousel. UILayer is
// looked up before the input listeners that depend on it are added.
void SelectionCarousel3D::OnStarted() {
    CreateItems();
    GoToIndex(startingIndex);
    UILayer = Layer::Named("UI");
    multiTouchInputService->Pressed().AddListener({this, &SelectionCarousel3D::HandlePressed});
    multiTouchInputService->DragBegan().AddListener({this, &SelectionCarousel3D::HandleDragBegan});
    multiTouchInputService->Released().AddListener({this, &SelectionCarousel3D::HandleReleased});
    multiTouchInputService->TargetTapped().AddListener({this, &SelectionCarousel3D::HandleTapped});
}

void SelectionCarousel3D::CreateItems() {
    std::vector<Ref<MainMenuCharacterSpotlight>> lamps;
    for (const AssetRef<ContentData>& data : carouselItemData) {
        // Items are added in the order of carouselItemData, so one index serves both lists.
        const auto item = carouselItems.emplace_back(Instantiate<CarouselItem>(carouselItemTemplate, container));
        item->Setup(data);
        // An item without a lamp is left out of the shading.
        if (const auto lamp = item->GetObject().GetComponentInChildren<MainMenuCharacterSpotlight>())
            lamps.push_back(lamp);
    }
    shadeOverlayController->Initialize(std::move(lamps));
}

void SelectionCarousel3D::GoToIndex(int index) {
    if (transitionRoutine.IsRunning() || carouselItems.empty()) return;
    // The old item loses its highlight before highlightedItem changes, so listeners hear "off" for
    // it and then "on" for the new one.
    if (highlightedItem) Highlight(false);

    // Brings any index into range, negative ones too. With 8 items, -1 gives (-1 + 8) % 8 = 7, and
    // 8 gives 0.
    index = (index % Count() + Count()) % Count();
    const int around = numberOfVisibleItemsAroundSelection;
    // Crossing between the ends is a jump, since an animated turn would run back past the items
    // between. With 8 items and 2 around, going from 7 to 0 wraps, as 7 >= 6, and so does 0 to 7,
    // as 0 < 2.
    const bool wraps =
        (index == 0 && carouselIndex >= Count() - around) || (carouselIndex < around && index == Count() - 1);
    const float target = spacingInDegrees * float(index);
    if (wraps) {
        TurnTo(target);
    } else {
        transitionRoutine = StartRoutine(MoveToPosition(target));
    }

    // Has to be set before UpdateItemArrangement, which places the items around it.
    carouselIndex = index;
    highlightedItem = carouselItems[index];
    Highlight(true);
    if (highlightedContentAvailability)
        highlightedContentAvailability->SetAvailability(carouselItemData[index]->RequirementsMet());
    UpdateItemArrangement();
}

void SelectionCarousel3D::Highlight(bool state) {
    highlightedItem->OnHighlighted(state);
    itemHighlighted.Trigger(highlightedItem, state);
}

/// Near either end, items from the other end fill the gap.
void SelectionCarousel3D::UpdateItemArrangement() {
    const int around = numberOfVisibleItemsAroundSelection;
    for (int i = 0; i < Count(); ++i) {
        int place = i;
        // With 8 items, 2 around and index 0, item 7 gets place -1 and item 6 place -2, just
        // before item 0.
        if (i - Count() >= carouselIndex - around) place -= Count();
        // With index 7 in the same carousel, items 0 and 1 get places 8 and 9, just after item 7.
        if (i + Count() <= carouselIndex + around) place = i + Count();
        const float angle = spacingInDegrees * float(place);
        Transform& item = carouselItems[i]->GetTransform();
        item.SetLocalPosition(FromEuler({0, angle, 0}) * Axis::Forward * radius);
        // The extra 180 degrees turn the item to face the centre of the circle.
        item.SetLocalEulerAngles({0, angle + 180, 0});
    }
}

TimedRoutine SelectionCarousel3D::MoveToPosition(float targetAngle) {
    const Quat from = container->LocalRotation(), to = FromEuler({0, -targetAngle, 0});
    const float start = Time::Now();
    // Elapsed time sets the progress, so a slow frame does not lengthen the turn. The loop stops
    // short of the full angle, and the TurnTo after it lands exactly on the target.
    for (float elapsed = 0; elapsed < transitionDuration; elapsed = Time::Now() - start) {
        container->SetLocalRotation(Slerp(from, to, elapsed / transitionDuration));
        co_await NextFrame();
    }
    TurnTo(targetAngle);
}

void SelectionCarousel3D::Select() {
    if (!highlightedItem || highlightedItem == selectedItem) return;
    selectedItem = highlightedItem;
    // Content whose requirements are not met opens a panel, and neither selection event is sent.
    if (!selectedItem->GetContentData()->RequirementsMet())
        return uiController->OpenPanel(unavailableContentPanel->Request());
    // The item's own listeners hear of the selection before the carousel's.
    selectedItem->OnSelected();
    itemSelected.Trigger(selectedItem);
}

void SelectionCarousel3D::OnFrame() {
    if (draggingInputs.empty()) return;
    const Touches touches = multiTouchInputService->ActiveTouches();
    if (touches.empty()) return draggingInputs.clear();
    for (const TouchPtr& touch : touches) {
        if (std::ranges::count(draggingInputs, touch->index) == 0) continue;
        // Movement is measured as a share of the screen height, and a drag to the right lowers the
        // angle. With a height of 1000 and a sensitivity of 60, 50 to the right takes off 3
        // degrees.
        activeDragAmount -= touch->deltaPosition.x / screenHeight * dragSensitivity;
    }
    TurnTo(activeDragAmount + spacingInDegrees * float(carouselIndex));
}

void SelectionCarousel3D::HandleDragBegan(TouchPtr touch) {
    // A drag that begins over the interface is never recorded, so it does not turn the carousel
    // later either.
    if (!IsPointerOverInterface()) draggingInputs.push_back(touch->index);
}

void SelectionCarousel3D::HandleReleased(TouchPtr touch) {
    // Ignores touches that were not dragging, and waits until the last dragging finger is lifted.
    if (std::erase(draggingInputs, touch->index) == 0 || !draggingInputs.empty()) return;
    // Settles on the nearest item and resets the drag. With a spacing of 30, a drag of 50 degrees
    // rounds 1.67 to 2 items, while 10 rounds to 0 and returns to the current one.
    GoToIndex(carouselIndex + RoundToInt(std::exchange(activeDragAmount, 0) / spacingInDegrees));
}

void SelectionCarousel3D::HandleTapped(Ref<SceneObject> target) {
    if (!target || transitionRoutine.IsRunning() || IsPointerOverInterface()) return;
    // A target without a CarouselItem is not found in the list, so the tap is dropped.
    const auto found = std::find(carouselItems.begin(), carouselItems.end(), target->GetComponent<CarouselItem>());
    if (found == carouselItems.end()) return;
    const int index = int(found - carouselItems.begin()), apart = std::abs(index - carouselIndex);
    if (apart == 0) return Select();
    // Only direct neighbours react. A distance of Count() - 1 means the two ends, such as 0 and 7
    // of 8 items.
    if (apart == 1 || apart == Count() - 1) GoToIndex(index);
}

// Only hits on the UI layer count, so scene objects under the pointer do not block the carousel.
bool SelectionCarousel3D::IsPointerOverInterface() const {
    return std::ranges::any_of(EventSystem::Current()->RaycastAll(pointer),
                               [&](const PointerHit& hit) { return hit.object->GetLayer() == UILayer; });
}

}  // namespace Pellimore::Utils
