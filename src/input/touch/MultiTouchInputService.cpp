/*
 * Drives touch input frame by frame: the touch records are brought up to date first, and the
 * gestures are then worked out from them. `Initialize` has to come before the first enabled frame,
 * because the gesture service does not exist until then.
 */
#include "input/touch/MultiTouchInputService.h"

void MultiTouchInputService::Describe(TypeBuilder<MultiTouchInputService>& type) {
    type.Priority(-100);  // So that everything else sees this frame's touches.
    type.Property("isDisabled", &MultiTouchInputService::isDisabled);
}

void MultiTouchInputService::Initialize(std::shared_ptr<const Inputs::IInputGestureSettings> inputGestureSettings) {
    settings = std::move(inputGestureSettings);
    // The inner `emplace` returns the new gesture service, on which the raycast service is built.
    raycastService.emplace(gestureService.emplace(inputService, *settings));
}

void MultiTouchInputService::DisableInput() {
    isDisabled = true;
    ClearTouches();
    // `OnFrame` does nothing once disabled, so this extra pass lets the gestures notice that the
    // touches are gone.
    Gestures().UpdateGestures();
}

void MultiTouchInputService::OnFrame() {
    if (isDisabled) return;
    inputService.Update();
    Gestures().Update();
}

void MultiTouchInputService::OnAppFocus(bool hasFocus) {
    if (hasFocus) return;
    Log::Info("Clearing touches when im supposed to");
    ClearTouches();
}

void Pellimore::Services::Installers::MultiTouchInputServiceInstaller::InstallBindings(Container& container) {
    const auto service = SceneObject::Create("MultiTouchInputService").AddComponent<MultiTouchInputService>();
    service->Initialize(std::make_shared<Inputs::InputGestureSettings>());
    container.Bind<MultiTouchInputService>(service);
}
