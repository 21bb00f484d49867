#pragma once

#include "engine/render/renderers/RibbonRenderer.h"

/// A line through given points.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// New points lie on the last one, so that the line does not dart to the origin before they are set.
    void SetPositionCount(int count);
    // These two throw for a point that does not exist.
    Vec3 GetPosition(int index) const { return positions.at(index); }
    void SetPosition(int index, Vec3 position) { positions.at(index) = position; }
    void SetPositions(std::vector<Vec3> newPositions) { positions = std::move(newPositions); }

    bool useWorldSpace = true;  ///< Otherwise the points are in its object's frame.

private:
    std::vector<RibbonPoint> WorldPoints() const override;

    std::vector<Vec3> positions;
};
