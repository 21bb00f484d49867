#pragma once

#include "engine/render/resources/MeshData.h"

struct RibbonPoint {
    Vec3 position;
    float width = 0;
    Color color;
};

/// A flat band through the points, square to the unit vector `facing`, with round corners and ends. Its u runs from the
/// first point to the last, and its v across.
MeshData BuildRibbon(std::span<const RibbonPoint> points, Vec3 facing);
