#pragma once

#include <map>
#include <span>

#include "bake/frame/Yaml.h"
#include "bake/models/mesh/Mesh.h"

namespace Bake {

/// The palette, as the `recolor`s on the way to an item have changed it.
class Paints {
public:
    explicit Paints(ColorFinder palette) : palette(std::move(palette)) {}

    Paints Recolored(const Yaml& replacements) const;
    /// "teal", "1FB0AC", "teal*.9" or "teal~white~.3".
    Vec3 Read(const Yaml& node) const { return Parse(node.As<std::string>(), node); }

private:
    Vec3 Parse(const std::string& text, const Yaml& node) const;

    ColorFinder palette;
    std::map<std::string, Vec3> replaced;
};

/// Colours that run evenly along an axis.
class ColorRamp {
public:
    /// From an item's `color`, `ramp` and `rampAxis`, which count in the space that `parentToModel` leaves.
    ColorRamp(const Yaml& item, const Paints& paints, const Mat4& parentToModel);

    /// Multiplies the meshes' colours by the ramp's.
    void Tint(std::span<Mesh* const> meshes) const;

private:
    float HeightOf(const MeshVertex& vertex) const { return TransformPoint(modelToParent, vertex.position)[axis]; }
    Vec2 ExtentOf(std::span<Mesh* const> meshes) const;
    Vec3 ColorAt(float share) const;

    std::vector<Vec3> colors;
    std::optional<Vec2> range;
    int axis = 1;
    Mat4 modelToParent;
};

}  // namespace Bake
