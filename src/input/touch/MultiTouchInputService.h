/*
 * Puts touch records, gestures and raycasts behind one component, each stage built on the one
 * before. Calls are forwarded to the stage that owns the answer: the records to the input service,
 * gestures to the gesture service, and events about scene objects to the raycast service. Gesture
 * and target events can be subscribed to only after `Initialize`, whereas the touch records can be
 * read, created and cleared from the start.
 */
#pragma once

#include "engine/scene/Installer.h"
#include "input/touch/InputRaycastService.h"

namespace Pellimore::Services::Input {

/// The scene's touches, their gestures, and the objects that they land on. Others get it by injection.
class MultiTouchInputService : public SceneComponent {
public:
    static void Describe(TypeBuilder<MultiTouchInputService>& type);

    void Initialize(std::shared_ptr<const Inputs::IInputGestureSettings> inputGestureSettings);

    IEventRegister<TouchPtr>& Pressed() { return Gestures().Pressed(); }
    IEventRegister<TouchPtr>& Released() { return Gestures().Released(); }
    IEventRegister<TouchPtr>& Tapped() { return Gestures().Tapped(); }
    IEventRegister<TouchPtr>& LongPressed() { return Gestures().LongPressed(); }
    IEventRegister<TouchPtr>& DragBegan() { return Gestures().DragBegan(); }
    IEventRegister<const Touches&>& PinchBegan() { return Gestures().PinchBegan(); }
    IEventRegister<>& OnPinchEnded() { return Gestures().OnPinchEnded(); }
    float GetPinchValue() { return Gestures().GetPinchValue(); }

    // About the object under the latest touch-down of any finger.
    IEventRegister<Ref<SceneObject>>& TargetPressed() { return Rays().RaycastPressed(); }
    IEventRegister<Ref<SceneObject>>& TargetReleased() { return Rays().RaycastReleased(); }
    IEventRegister<Ref<SceneObject>>& TargetTapped() { return Rays().RaycastTapped(); }
    IEventRegister<Ref<SceneObject>>& TargetLongPressed() { return Rays().RaycastLongPressed(); }
    IEventRegister<Ref<SceneObject>, TouchPtr>& TargetDragBegan() { return Rays().RaycastDragBegan(); }

    Touches ActiveTouches() const { return inputService.ActiveTouches(); }
    TouchPtr GetTouch(int uniqueIndex) const { return inputService.GetTouch(uniqueIndex); }
    TouchPtr CreateTouch(int pointerID, Vec2 position) { return inputService.CreateTouch(pointerID, position); }
    void ClearTouches() { inputService.ClearTouches(); }

    /// Fingers that are down are forgotten without a release; only a pinch is told that it has ended.
    void DisableInput();
    // Raises nothing itself; touches and gestures are processed again from the next frame.
    void EnableInput() { isDisabled = false; }

private:
    void OnFrame() override;
    // Acts only when focus is lost. The gestures catch up with the cleared touches at their next
    // update.
    void OnAppFocus(bool hasFocus) override;

    // These throw before `Initialize`.
    Inputs::IInputGestureService& Gestures() { return gestureService.value(); }
    Inputs::IInputRaycastService& Rays() { return raycastService.value(); }

    // Declared ahead of the gesture service that is built from it, so it is destroyed later. The
    // same order holds for the stages below.
    std::shared_ptr<const Inputs::IInputGestureSettings> settings;
    Inputs::Services::InputService inputService;
    std::optional<Inputs::Services::InputGestureService> gestureService;
    std::optional<Inputs::CGVInputRaycastService> raycastService;
    // Also a property that can be set by name, which skips the clearing that `DisableInput` does.
    bool isDisabled = false;
};

}  // namespace Pellimore::Services::Input

using Pellimore::Services::Input::MultiTouchInputService;

namespace Pellimore::Services::Installers {

// Puts the component on an object of its own and initializes it before binding it, so whoever
// receives it by injection can subscribe at once.
class MultiTouchInputServiceInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Pellimore::Services::Installers
