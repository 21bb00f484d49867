/*
 * Stages the camera at a crossroad, stopping tweens on the cinematic parent before a new stage
 * moves it.
 */
#include "trains/junctions/SimpleCrossroad.h"

#include "engine/tween/Tweens.h"
#include "trains/camera/DynamicCamera.h"

void SimpleCrossroad::Describe(TypeBuilder<SimpleCrossroad>& type) {
    type.Base<Crossroad>();
    type.Operation("ResetCameraToOriginal", &SimpleCrossroad::ResetCameraToOriginal);
}

void SimpleCrossroad::ResetCameraToOriginal() {
    ReleaseCamera();
    cinematicParent->SetRotation(Quat());
}

void SimpleCrossroad::BeginCinematic() {
    // Kept from the first call, so that beginning again can't replace it with a later focus point.
    if (!originalFocusPoint) originalFocusPoint = JourneyCamera().TargetFocusPoint;
    Log::Info("cinematicFocusPoint: {}", cinematicFocusPoint->DebugName());
    Tweens::Kill(*cinematicParent);
}

void SimpleCrossroad::StartLeavingCinematic() {
    // Leaving before the entry has finished goes straight to the exit, without the glance back.
    if (IsEntering()) return StartExit();
    Tweens::Kill(*cinematicParent);
    GlanceBackAtEngine();
}

void SimpleCrossroad::StartExit() {
    Log::Info("_____ ON EXIT SQUARE");
    ResetCameraToOriginal();
}
