#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/draw/Painter.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/render/lighting/Sky.h"

/// Draws whole frames: each camera in turn, and the overlays. It lives no longer than the graphics context.
class FrameDrawer {
public:
    explicit FrameDrawer(const Graphics& graphics);

    DrawStats DrawToWindow();
    DrawStats DrawToBitmap(Bitmap& picture);

private:
    int Samples() const;
    std::vector<Camera*> CamerasInOrder() const;
    void DrawTextureCameras();
    void DrawScreenCameras();
    void DrawCamera(const Camera& camera);
    void DrawOverlays(IntVec2 size, const Camera* after);
    void CollectDebugLines(DrawList& list, const Camera& camera);
    SceneLight LightFor(const Camera& camera) const;

    const Graphics& graphics;
    bool hasGpu;
    Painter painter;
    GlTarget target;
    Sky sky;
    Mesh quad;
    Mesh debugMesh;
    DrawStats stats;
};
