#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"

/// Lines in the world that last one frame, for developers. They are kept and drawn only while `shown`.
class DebugLines {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    void Add(Vec3 from, Vec3 to, Color color = Color::White) {
        if (shown) lines.push_back({from, to, color});
    }
    void Clear() { lines.clear(); }
    std::span<const Line> Lines() const { return lines; }

    bool shown = false;

private:
    std::vector<Line> lines;
};
