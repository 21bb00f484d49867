#pragma once

#include "engine/math/Rect.h"

/// Where something smaller lies within something larger.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) for the bottom left, (1, 1) for the top right.
inline Vec2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

/// Layout treats both directions alike; one of these indexes a `Vec2`.
enum Dimension { Horizontal, Vertical };

/// Room kept free inside the edges of a rectangle. In data: `[left, bottom, right, top]`.
using Padding = Vec4;

inline Vec2 PaddingSize(Padding padding) { return {padding[0] + padding[2], padding[1] + padding[3]}; }

inline Rect Inset(const Rect& rect, Padding padding) {
    return Rect::FromCorners(rect.Min() + Vec2(padding[0], padding[1]), rect.Max() - Vec2(padding[2], padding[3]));
}

/// The point at `fraction` of the way from the rectangle's bottom left to its top right.
inline Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.Min() + rect.Size() * fraction; }
