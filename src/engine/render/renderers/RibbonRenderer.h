#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/draw/Ribbon.h"
#include "engine/render/resources/Mesh.h"

/// What lines and trails share: an unlit band that faces the camera, and blends from its start to its end.
class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    Bounds LocalBounds() const override {
        return WorldBounds().Transformed(InverseAffine(GetTransform().LocalToWorld()));
    }
    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

    void SetWidth(float width) { startWidth = endWidth = width; }

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White;
    Color endColor = Color::White;

protected:
    virtual std::vector<RibbonPoint> WorldPoints() const = 0;
    /// `along` is 0 at the start and 1 at the end.
    RibbonPoint PointAt(Vec3 position, float along) const;

private:
    Mesh mesh;
};
