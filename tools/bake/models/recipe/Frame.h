#pragma once

#include "bake/frame/Yaml.h"
#include "engine/math/Matrix.h"

namespace Bake {

/// Where an item's own axes lie in the model. A part's pivot can be neither scaled nor mirrored, so the pure rotation
/// is followed beside the matrix: mirrored parts turn the same way as their twins.
class Frame {
public:
    Frame Moved(Vec3 offset) const;
    Frame Turned(Quat turn) const;
    /// Negative factors mirror.
    Frame Scaled(Vec3 factors) const;

    const Mat4& Matrix() const { return matrix; }
    Vec3 Position() const { return matrix[3]; }
    Quat Rotation() const { return rotation; }

private:
    Mat4 matrix{1};
    Quat rotation;
    Vec3 flips{1};
};

/// 0, 1 or 2 for x, y or z.
int ReadAxis(const Yaml& node);
/// The turn that an item's `axis` asks for.
Quat ReadAxisTurn(const Yaml& item);

}  // namespace Bake
