#pragma once

#include "engine/math/Ray.h"
#include "engine/ui/UiElement.h"

class Camera;

/// The surface that interface elements lie on. It covers the screen: over all cameras, or, given a camera, as a plane
/// in front of it that is drawn after all else it sees. A canvas inside another only has its own sorting order.
class Canvas : public UiElement {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// Null for a screen canvas.
    Ref<Camera> GetCamera() const { return Root().camera; }
    void SetCamera(Ref<Camera> newCamera);

    /// Higher is in front. Elements of equal order are drawn in hierarchy order.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    /// In canvas units.
    Vec2 Size() const { return GetRectTransform().Size(); }

    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }

    Mat4 WorldToClip() const;
    Vec2 WorldToScreen(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const;

    /// Follows the screen, the scaler and the camera. Done before each layout.
    void FitToScreen();

    void HandDown(CanvasState& state) const override { state.canvas = this; }
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void SetPose(Vec3 position, Quat rotation, float scale);

    Ref<Camera> camera;
    float planeDistance = 10;
    int sortingOrder = 0;
};
