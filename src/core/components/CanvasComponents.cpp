/*
 * Drives canvas elements over time: fading a group, laying canvases out again, playing a dissolve
 * over an image, and pinning an element to a point of the world. The timed work runs in routines
 * begun by OnStarted or by a call, while the pinned element is placed afresh in each late frame.
 */
#include "core/components/CanvasComponents.h"

#include "core/utils/UIExtensions.h"
#include "core/utils/Utils.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/DissolveEffect.h"
#include "engine/ui/graphics/Image.h"

void FadeInAndOut::Describe(TypeBuilder<FadeInAndOut>& type) {
    type.Field("canvasGroup", &FadeInAndOut::canvasGroup);
    type.Field("fadeInTime", &FadeInAndOut::fadeInTime);
    type.Field("fadeInDuration", &FadeInAndOut::fadeInDuration);
    type.Field("fadeOutTime", &FadeInAndOut::fadeOutTime);
    type.Field("fadeOutDuration", &FadeInAndOut::fadeOutDuration);
}

// The two routines run side by side, so the fade-out time must lie past the end of the fade-in, or
// both set the alpha in the same frames. With a fade-in at 1 for 2 seconds and a fade-out at 5,
// the alpha rises from 1 to 3 and starts to fall at 5.
void FadeInAndOut::OnStarted() {
    StartRoutine(Fade(1, fadeInTime, fadeInDuration));
    StartRoutine(Fade(0, fadeOutTime, fadeOutDuration));
}

TimedRoutine FadeInAndOut::Fade(float targetAlpha, float delay, float duration) {
    if (delay > 0) co_await Seconds(delay);
    // Read after the wait, so the fade begins from the alpha the group has by then and does not
    // jump.
    const float startAlpha = canvasGroup->Alpha();
    // Capturing by reference works because this routine stays suspended, with its locals alive,
    // until the awaited action ends.
    co_await Utils::DoActionForDuration(duration,
                                        [&](float t) { canvasGroup->SetAlpha(Lerp(startAlpha, targetAlpha, t)); });
}

void RefreshUICanvas::Describe(TypeBuilder<RefreshUICanvas>& type) {
    type.Operation("RefreshCanvases", &RefreshUICanvas::RefreshCanvases);
    type.Operation("RefreshCanvasesDelayed", &RefreshUICanvas::RefreshCanvasesDelayed);
}

void RefreshUICanvas::RefreshCanvases() { UiSystem::Get().UpdateLayout(); }

void RefreshUICanvas::RefreshCanvasesDelayed() {
    RefreshCanvases();
    StartRoutine(Utils::DoNextFrame(RefreshCanvases));
}

void UIActivityTransitionPlayer::Describe(TypeBuilder<UIActivityTransitionPlayer>& type) {
    type.Field("dissolveEffect", &UIActivityTransitionPlayer::dissolveEffect);
    type.Field("image", &UIActivityTransitionPlayer::image);
    type.Operation("PlayTransition", &UIActivityTransitionPlayer::PlayTransition);
}

void UIActivityTransitionPlayer::OnStarted() { image->SetEnabled(false); }

void UIActivityTransitionPlayer::PlayTransition() {
    image->SetEnabled(true);
    dissolveEffect->Play();
    // The image stays shown for the effect's whole duration, which is read once, as the transition
    // begins.
    StartRoutine(Utils::DoAfter(dissolveEffect->Duration(), [this] {
        dissolveEffect->Stop();
        image->SetEnabled(false);
    }));
}

void WorldToCanvasPosUpdater::Describe(TypeBuilder<WorldToCanvasPosUpdater>& type) {
    type.Priority(900);  // After the cameras have moved.
    type.Field("targetTransform", &WorldToCanvasPosUpdater::targetTransform);
    type.Field("targetWorldPos", &WorldToCanvasPosUpdater::targetWorldPos);
}

void WorldToCanvasPosUpdater::SetWorldPos(Vec3 worldPos) {
    // Without this, the next late frame would overwrite the given point with the target's
    // position.
    targetTransform = nullptr;
    targetWorldPos = worldPos;
}

void WorldToCanvasPosUpdater::OnStarted() {
    uiCanvas = GetComponentInParent<Canvas>();
    rectTransform = GetComponent<RectTransform>();
    mainCam = Camera::Main();
}

void WorldToCanvasPosUpdater::OnLateFrame() {
    // The last position is kept, so clearing the target leaves the element over the place where
    // the target was last seen.
    if (targetTransform) targetWorldPos = targetTransform->Position();
    rectTransform->SetAnchoredPosition(
        CanvasPositioningExtensions::WorldToCanvasPosition(*uiCanvas, targetWorldPos, mainCam));
}
