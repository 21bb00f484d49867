#pragma once

#include "engine/scene/SceneComponent.h"

/// Scales the canvas beside it to be as high as the reference resolution on every screen; its width varies.
/// Only a screen narrower than 4:3 gets a higher canvas, so that what fits a tablet fits everywhere.
class CanvasScaler : public SceneComponent {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { referenceResolution = resolution; }

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

private:
    Vec2 referenceResolution{1280, 720};
};
