#pragma once

#include "engine/render/IOverlay.h"
#include "engine/ui/canvas/ShownGraphics.h"
#include "engine/ui/draw/CanvasPainter.h"
#include "engine/ui/layout/LayoutQueue.h"

/// Lays out and draws the active canvases.
class UiSystem final : public Global<UiSystem>, public IOverlay {
public:
    UiSystem();
    ~UiSystem();

    /// Brings every canvas and layout up to date. The frame does so before drawing; call it to measure sooner.
    void UpdateLayout();

    /// The triangles of the canvases that `camera` shows, or of the screen canvases for null.
    CanvasMesh& BuildMesh(const Camera* camera);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    void DrawAfter(const Camera& camera, const OverlayPass& pass) override { painter.Draw(BuildMesh(&camera), pass); }
    void DrawOnTop(const OverlayPass& pass) override { painter.Draw(BuildMesh(nullptr), pass); }

    void Fill(std::span<const ShownGraphic> shown);

    std::vector<Ref<Canvas>> canvases;  ///< In order of activation.
    LayoutQueue layouts;
    CanvasMesh mesh;
    CanvasPainter painter;
};
