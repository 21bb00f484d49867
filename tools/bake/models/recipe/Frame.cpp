/*
 * Chains moves, turns and scales into a frame, leaving the frame it starts from unchanged. Each
 * step is multiplied on the right and so works in the axes that the earlier ones left. The axis
 * readers turn recipe words into indices and turns.
 */
#include "bake/models/recipe/Frame.h"

namespace Bake {

Frame Frame::Moved(Vec3 offset) const {
    Frame moved = *this;
    moved.matrix *= ComposeMatrix(offset, {}, Vec3(1));
    return moved;
}

Frame Frame::Turned(Quat turn) const {
    Frame turned = *this;
    turned.matrix *= glm::mat4_cast(turn);
    // Carries the turn through the mirroring so far. With x flipped, a turn about x stays as it
    // is, while one about y or z is reversed; with two axes flipped, those two reverse and the
    // third stays.
    turned.rotation *= Quat(turn.w, Vec3(turn.x, turn.y, turn.z) * flips * (flips.x * flips.y * flips.z));
    return turned;
}

Frame Frame::Scaled(Vec3 factors) const {
    Frame scaled = *this;
    scaled.matrix *= ComposeMatrix({}, {}, factors);
    scaled.flips *= Vec3(Sign(factors.x), Sign(factors.y), Sign(factors.z));
    return scaled;
}

int ReadAxis(const Yaml& node) { return node.OneOf<int>({{"x", 0}, {"y", 1}, {"z", 2}}); }

Quat ReadAxisTurn(const Yaml& item) {
    const Yaml axis = item["axis"];
    if (!axis) return {};
    // The empty entries show how shapes lie by themselves: extruded ones along z, the others along
    // y.
    if (item["extrude"]) {
        return FromEuler(axis.OneOf<Vec3>({{"x", {0, -90, 0}},
                                           {"y", {90, 0, 0}},
                                           {"z", {}},
                                           {"-x", {0, 90, 0}},
                                           {"-y", {-90, 0, 0}},
                                           {"-z", {0, 180, 0}}}));
    }
    return FromEuler(axis.OneOf<Vec3>({{"x", {0, 0, -90}},
                                       {"y", {}},
                                       {"z", {90, 0, 0}},
                                       {"-x", {0, 0, 90}},
                                       {"-y", {180, 0, 0}},
                                       {"-z", {-90, 0, 0}}}));
}

}  // namespace Bake
