#pragma once

#include "bake/frame/Yaml.h"
#include "bake/models/shapes/Blend.h"
#include "bake/models/shapes/Fineness.h"

namespace Bake {

/// How to read one kind of shape from an expanded item.
struct ShapeKind {
    /// Null if the item holds no shape.
    static const ShapeKind* Of(const Yaml& item);

    std::vector<std::string_view> keys;  ///< Its name, then its options.
    Mesh (*readMesh)(const Yaml& item, const Fineness& fineness) = nullptr;
    Solid (*readSolid)(const Yaml& item) = nullptr;  ///< Null if it cannot be blended.
};

}  // namespace Bake
