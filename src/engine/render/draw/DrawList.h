#pragma once

#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/draw/SortingKey.h"
#include "engine/render/draw/Viewpoint.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Shading.h"

class Material;
class Texture;

/// All that a material decides, settled for one draw.
struct Finish {
    static Finish Of(const Material& material);
    /// Unlit, two-sided and blended.
    static Finish Flat(Texture* picture, Blend blend = Blend::Alpha) {
        return {.shading = Shading::Unlit, .blend = blend, .twoSided = true, .picture = picture};
    }

    bool operator==(const Finish&) const = default;

    Shading shading = Shading::Paint;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    Texture* picture = nullptr;
    Vec4 pictureWindow{1, 1, 0, 0};
    Vec3 effects;  ///< Contrast, mud and shine.
};

/// One placed copy of a mesh, laid out as the shader reads it.
struct Placement {
    Placement(const Mat4& matrix, Color tint) : rows(glm::transpose(matrix)), tint(tint) {}

    bool IsMirrored() const { return glm::determinant(Mat3(rows)) < 0; }

    glm::mat3x4 rows;
    Color tint;
};

struct DrawItem {
    Mesh* mesh = nullptr;
    IndexRange indices;
    Finish finish;
    SortingKey sorting;
    float depth = 0;
    IndexRange partRows;  ///< From `DrawList::AddParts`; empty when the mesh moves as one.
    IndexRange instances;
};

/// What one camera sees in one frame. It only borrows meshes and pictures, and needs no graphics context.
class DrawList {
public:
    /// `quad` serves every flat picture.
    DrawList(const Viewpoint& viewpoint, Mesh& quad)
        : viewpoint(viewpoint), frustum(viewpoint.viewProjection), quad(quad) {}

    const Viewpoint& View() const { return viewpoint; }
    const Frustum& GetFrustum() const { return frustum; }

    void Add(DrawItem item, std::span<const Placement> copies);
    void Add(const DrawItem& item, const Placement& copy) { Add(item, {&copy, 1}); }
    /// A draw of the square from -0.5 to 0.5 in x and y, sorted as if it were at `position`.
    DrawItem Quad(const Finish& finish, Vec3 position, SortingKey sorting = {}) const;
    IndexRange AddParts(std::span<const Mat4> matrices);

    /// Merges draws that differ only in placement. Then the opaque ones come first, front to back, and the blended
    /// ones after them, back to front.
    void Arrange();

    std::span<const DrawItem> Items() const { return items; }
    std::span<const Placement> Instances() const { return instances; }
    std::span<const Vec4> PartRows(const DrawItem& item) const { return item.partRows.Of(partRows); }

private:
    void MergeNeighbours();

    Viewpoint viewpoint;
    Frustum frustum;
    Mesh& quad;
    std::vector<DrawItem> items;
    std::vector<Placement> instances;
    std::vector<Vec4> partRows;
};
