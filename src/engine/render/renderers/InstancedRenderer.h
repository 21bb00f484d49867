#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/resources/Model.h"

/// Many copies of one model at rest, in one draw for each of its materials.
class InstancedRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<InstancedRenderer>& type);

    Bounds LocalBounds() const override { return bounds; }
    void Collect(DrawList& list) override;

    void OnCreated() override;

private:
    struct Copy {
        Mat4 matrix;
        Bounds bounds;
    };

    /// Copies that follow one another in the data, and are culled together first.
    struct Chunk {
        Bounds bounds = Bounds::Empty();
        std::vector<Copy> copies;
    };

    void AddCopy(const Mat4& matrix);
    void FindSeenCopies(const Viewpoint& view);

    AssetRef<Model> model;
    /// Six numbers to a copy, in the object's frame: x, y, z, yaw, pitch and scale. Neighbours should be near in space.
    std::vector<float> instances;
    bool detail = false;  ///< Left out at low quality.

    Bounds bounds;
    std::vector<Chunk> chunks;
    std::vector<Placement> seen;
};
