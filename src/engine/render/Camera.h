#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Frustum.h"
#include "engine/render/Roster.h"
#include "engine/render/draw/Viewpoint.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneComponent.h"

enum class CameraBackground { Sky, Color };

/// Looks along its object's +z. Viewport points run from 0 to 1 and screen points are pixels, both from the bottom
/// left; the z of either is the distance in front of the camera.
class Camera : public SceneComponent {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first active camera whose object has the tag "MainCamera"; null when there is none.
    static Ref<Camera> Main();

    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const { return point / Vec3(PixelSize(), 1); }
    Vec3 ViewportToScreenPoint(Vec3 point) const { return point * Vec3(PixelSize(), 1); }
    Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / PixelSize()); }

    /// Half the width and height of what it sees at that distance.
    Vec2 HalfExtentsAt(float distance) const;
    Mat4 ViewProjection() const;
    Frustum GetFrustum() const { return Frustum(ViewProjection()); }
    Viewpoint GetViewpoint() const;

    float fieldOfView = 27;  ///< Degrees, from the bottom to the top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height.
    float nearClipPlane = 0.3f;
    float farClipPlane = 500;
    LayerMask cullingMask = LayerMask::Everything();

    float depth = 0;       ///< Cameras are drawn from the lowest up.
    bool overlay = false;  ///< Drawn after all the others, over their picture.
    CameraBackground background = CameraBackground::Sky;
    Color backgroundColor = Color::Black;
    AssetRef<RenderTexture> targetTexture;  ///< In place of the screen.

    void OnActivated() override;
    void OnDeactivated() override { entry.Leave(); }

private:
    Mat4 Projection() const;
    Mat4 PlaneAt(float distance) const;

    Roster<Camera>::Entry entry;
};
