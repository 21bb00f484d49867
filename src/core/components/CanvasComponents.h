#pragma once

#include "engine/scene/SceneComponent.h"

class Camera;
class Canvas;
class CanvasGroup;
class DissolveEffect;
class Image;
class RectTransform;

/// Fades a group in, and out again. Both times count from the start.
class FadeInAndOut : public SceneComponent {
public:
    static void Describe(TypeBuilder<FadeInAndOut>& type);

private:
    void OnStarted() override;
    TimedRoutine Fade(float targetAlpha, float delay, float duration);

    Ref<CanvasGroup> canvasGroup;
    float fadeInTime = 0;
    float fadeInDuration = 0;
    float fadeOutTime = 0;
    float fadeOutDuration = 0;
};

class RefreshUICanvas : public SceneComponent {
public:
    static void Describe(TypeBuilder<RefreshUICanvas>& type);

    static void RefreshCanvases();
    /// Now, and again in the next frame.
    void RefreshCanvasesDelayed();
};

/// Shows an image and melts it away.
class UIActivityTransitionPlayer : public SceneComponent {
public:
    static void Describe(TypeBuilder<UIActivityTransitionPlayer>& type);

    void PlayTransition();

private:
    void OnStarted() override;

    Ref<DissolveEffect> dissolveEffect;
    Ref<Image> image;
};

/// Keeps an element that is anchored at the canvas's centre over a point of the world.
class WorldToCanvasPosUpdater : public SceneComponent {
public:
    static void Describe(TypeBuilder<WorldToCanvasPosUpdater>& type);

    /// Stops following any object.
    void SetWorldPos(Vec3 worldPos);
    void SetTransformTarget(Ref<Transform> target) { targetTransform = target; }

private:
    void OnStarted() override;
    void OnLateFrame() override;

    Ref<Transform> targetTransform;
    Vec3 targetWorldPos;
    Ref<Canvas> uiCanvas;
    Ref<RectTransform> rectTransform;
    Ref<Camera> mainCam;
};
