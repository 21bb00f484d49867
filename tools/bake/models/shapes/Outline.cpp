/*
 * Traces flat outlines from corners and fills them with triangles. `TraceOpen` and `TraceClosed`
 * clean the corners, turn each into an arc or a sharp pair of points with `RoundCorner`, and
 * string these together with `Continue`, which splits the straight edges between them.
 * `Triangulate` cuts ears off a polygon until nothing is left. Everything assumes that outward is
 * to the right of travel, so closed outlines must run anticlockwise.
 */
#include "bake/models/shapes/Outline.h"

namespace Bake {

namespace {

Vec2 RightOf(Vec2 direction) { return Normalized(Vec2(direction.y, -direction.x)); }

/// Positive where the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Repeated corners would give edges without a direction. The first of a run stays, with its
// fillet.
void DropRepeats(Corners& corners) {
    const auto isSame = [](const Corner& a, const Corner& b) { return Approximately(a.position, b.position); };
    corners.erase(std::unique(corners.begin(), corners.end(), isSame), corners.end());
}

/// Where a corner's rounding meets the edge to its neighbour. Two fillets too big for their edge share it.
Vec2 FilletEnd(const Corner& corner, const Corner& neighbour) {
    // On an edge of length 1, fillets of .2 and .3 keep their size, while two of .75 make the room
    // 1.5 and get half the edge each.
    const float room = std::max(Distance(corner.position, neighbour.position), corner.fillet + neighbour.fillet);
    return Lerp(corner.position, neighbour.position, corner.fillet / room);
}

/// A conic weighted so that it is a circular arc when both ends are equally far from the corner.
Outline RoundCorner(const Corner& before, const Corner& corner, const Corner& after, const Fineness& fineness) {
    const Vec2 tip = corner.position;
    const Vec2 in = tip - before.position;
    const Vec2 out = after.position - tip;
    // Two points in one place with different normals keep the shading of the two edges apart.
    if (corner.fillet <= 0) return {{tip, RightOf(in)}, {tip, RightOf(out)}};

    const Vec2 start = FilletEnd(corner, before);
    const Vec2 end = FilletEnd(corner, after);
    // A right angle gives cos 45 = .71, a true quarter circle. The lower limit takes over at turns
    // above 120 degrees, where the curve would otherwise flatten towards the line between its
    // ends.
    const float weight = std::max(std::cos(Radians(Angle(in, out) / 2)), 0.5f);
    // Whichever needs more wins: the bend for a smooth outline, or the length for the light.
    const int segments =
        std::max(fineness.CornerSegments(corner.fillet, Angle(in, out)), fineness.Segments(Distance(start, end)));
    Outline arc;
    for (int i = 0; i <= segments; ++i) {
        const float t = float(i) / segments;
        const float s = 1 - t;
        const Vec3 share{s * s, 2 * weight * s * t, t * t};
        // The direction of the curve up to a positive factor. At the ends it runs along the edges,
        // so the normals pass smoothly into the straight parts.
        const Vec2 tangent = weight * s * s * (tip - start) + s * t * (end - start) + weight * t * t * (end - tip);
        arc.push_back(
            {(start * share.x + tip * share.y + end * share.z) / (share.x + share.y + share.z), RightOf(tangent)});
    }
    return arc;
}

/// Adds the points of a straight edge from the outline's end to `target`, without `target` itself.
void LeadTo(Outline& outline, OutlinePoint target, const Fineness& fineness) {
    const OutlinePoint from = outline.back();
    // Happens where two fillets meet. Normals are compared too, so the pair at a sharp corner
    // survives.
    if (Distance(from.position, target.position) < 1e-4f && Distance(from.normal, target.normal) < 0.01f) {
        outline.pop_back();
        return;
    }
    // An edge that fits in one segment adds nothing. Points in between share the normal of the
    // start, as the edge is straight.
    const int segments = fineness.Segments(Distance(from.position, target.position));
    for (int i = 1; i < segments; ++i) {
        outline.push_back({Lerp(from.position, target.position, float(i) / segments), from.normal});
    }
}

void Continue(Outline& outline, const Outline& more, const Fineness& fineness) {
    if (!outline.empty()) LeadTo(outline, more.front(), fineness);
    outline.insert(outline.end(), more.begin(), more.end());
}

bool IsClockwise(const Corners& corners) {
    float area = 0;
    for (size_t i = 2; i < corners.size(); ++i) {
        // Sums a fan of triangles from the first corner. Parts outside a concave shape count
        // negative, so the sign holds for the whole.
        area += Turn(corners[0].position, corners[i - 1].position, corners[i].position);
    }
    return area < 0;
}

bool IsEar(std::span<const Vec2> polygon, const std::vector<int>& left, std::array<int, 3> triangle) {
    const Vec2 a = polygon[triangle[0]], b = polygon[triangle[1]], c = polygon[triangle[2]];
    constexpr float Slack = 1e-7f;
    return Turn(a, b, c) > Slack && std::ranges::none_of(left, [&](int index) {
               const Vec2 p = polygon[index];
               // Compares places, not indices, because an outline that touches itself has other
               // points at the same spot as a corner.
               if (p == a || p == b || p == c) return false;
               // The slack counts points on the border as inside, so no ear is cut through them.
               return Turn(a, b, p) >= -Slack && Turn(b, c, p) >= -Slack && Turn(c, a, p) >= -Slack;
           });
}

/// The place in `left` of the ear with the shortest base, which keeps triangles plump.
std::optional<size_t> BestEar(std::span<const Vec2> polygon, const std::vector<int>& left) {
    std::optional<size_t> best;
    float shortest = Infinity;
    for (size_t i = 0; i < left.size(); ++i) {
        const std::array triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const float base = Distance(polygon[triangle[0]], polygon[triangle[2]]);
        // The cheap test on the base comes first and spares most of the search through all points.
        if (base >= shortest || !IsEar(polygon, left, triangle)) continue;
        shortest = base;
        best = i;
    }
    return best;
}

}  // namespace

Outline TraceOpen(Corners corners, const Fineness& fineness) {
    DropRepeats(corners);
    if (corners.size() < 2) return {};
    // The ends have one edge each, so there is nothing to round.
    corners.front().fillet = corners.back().fillet = 0;
    const size_t last = corners.size() - 1;
    Outline outline{{corners[0].position, RightOf(corners[1].position - corners[0].position)}};
    for (size_t i = 1; i < last; ++i) {
        Continue(outline, RoundCorner(corners[i - 1], corners[i], corners[i + 1], fineness), fineness);
    }
    Continue(outline, {{corners[last].position, RightOf(corners[last].position - corners[last - 1].position)}},
             fineness);
    return outline;
}

Outline TraceClosed(Corners corners, const Fineness& fineness) {
    DropRepeats(corners);
    if (corners.size() > 1 && Approximately(corners.front().position, corners.back().position)) corners.pop_back();
    if (corners.size() < 3) return {};
    // Reversing moves whole corners, so each keeps its fillet.
    if (IsClockwise(corners)) std::ranges::reverse(corners);
    const size_t count = corners.size();
    Outline outline;
    for (size_t i = 0; i < count; ++i) {
        const Corner& before = corners[(i + count - 1) % count];
        Continue(outline, RoundCorner(before, corners[i], corners[(i + 1) % count], fineness), fineness);
    }
    // Splits the closing edge. If the last arc ends where the first begins, the doubled point
    // goes.
    LeadTo(outline, outline.front(), fineness);
    return outline;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon) {
    std::vector<int> left;
    for (size_t i = 0; i < polygon.size(); ++i) {
        // Sharp corners come as two points in one place. Leaving out the first of them avoids
        // empty triangles, while the indices still refer to the full polygon.
        if (Distance(polygon[i], polygon[(i + 1) % polygon.size()]) > 1e-4f) left.push_back(i);
    }
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // An outline that touches itself can run out of ears; cutting any corner still closes it.
        const size_t ear = BestEar(polygon, left).value_or(0);
        triangles.push_back({left[(ear + left.size() - 1) % left.size()], left[ear], left[(ear + 1) % left.size()]});
        // One point goes in each round, so the loop ends, and n points give n - 2 triangles.
        left.erase(left.begin() + ear);
    }
    return triangles;
}

Corners RectangleCorners(Vec2 size, float fillet) {
    const Vec2 half = size / 2.0f;
    return {{-half, fillet}, {{half.x, -half.y}, fillet}, {half, fillet}, {{-half.x, half.y}, fillet}};
}

Corners ArchCorners(Vec2 size) {
    Corners corners = RectangleCorners(size, size.x * 0.14f);
    // Corners 2 and 3 are the upper ones. Their fillets meet in the middle of the top edge: a
    // width of 1 gives .5 each, against .14 at the bottom.
    corners[2].fillet = corners[3].fillet = size.x / 2;
    return corners;
}

Corners StarCorners(float outerRadius, float innerRadius, int points, float fillet) {
    Corners corners;
    // Tips are even and notches odd, starting with a tip at the top: 5 points make 10 corners, 36
    // degrees apart. They run clockwise, which `TraceClosed` turns round.
    for (int i = 0; i < 2 * points; ++i) {
        const Vec2 direction{std::sin(Pi * i / points), std::cos(Pi * i / points)};
        corners.push_back(i % 2 ? Corner{direction * innerRadius, fillet * 0.4f}
                                : Corner{direction * outerRadius, fillet});
    }
    return corners;
}

}  // namespace Bake
