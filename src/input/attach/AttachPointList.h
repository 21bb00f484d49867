#pragma once

#include <algorithm>

#include "input/attach/AttachPoint.h"

/// The points that a dragged thing may snap to, each listed once.
class AttachPointList {
public:
    const std::vector<Ref<AttachPoint>>& AttachPoints() const { return attachPoints; }
    bool Contains(Ref<AttachPoint> point) const { return std::ranges::count(attachPoints, point) > 0; }

    void AddAttachPoint(Ref<AttachPoint> point) {
        if (!Contains(point)) attachPoints.push_back(point);
    }
    void RemoveAttachPoint(Ref<AttachPoint> point) { std::erase(attachPoints, point); }
    void AddAttachPoints(const auto& points) {
        for (const auto& point : points) AddAttachPoint(point);
    }
    /// `points` is a copy, so it may be this very list.
    void RemoveAttachPoints(auto points) {
        for (const auto& point : points) RemoveAttachPoint(point);
    }
    void ClearAttachPoints() { attachPoints.clear(); }

protected:
    std::vector<Ref<AttachPoint>> attachPoints;
};
