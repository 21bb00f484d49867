#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

/// Boxes as debug lines, which players never see.
namespace ExtDebug {

struct Box {
    Box(Vec3 origin, Vec3 halfExtents, Quat orientation = {});

    /// In world space: round the back face, then round the front one in the same order.
    std::array<Vec3, 8> Corners() const;

    Vec3 origin;
    Vec3 localFrontTopLeft;
    Vec3 localFrontTopRight;
    Vec3 localFrontBottomLeft;
    Vec3 localFrontBottomRight;
};

void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance, Color color);
void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitInfoDistance,
                      Color color);
void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color);
void DrawBox(const Box& box, Color color);

}  // namespace ExtDebug
