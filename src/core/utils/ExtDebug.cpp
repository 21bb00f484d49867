/*
 * Draws boxes and swept boxes as segments in the graphics system's debug lines. A Box holds a
 * centre and four rotated offsets, from which Corners derives eight points. The other drawing
 * functions end in the DrawBox overload that takes a Box, which adds the edges.
 */
#include "core/utils/ExtDebug.h"

#include "engine/render/Graphics.h"

namespace ExtDebug {

// Four offsets are enough, because a box is symmetric about its centre and the other four are
// their negations.
Box::Box(Vec3 origin, Vec3 halfExtents, Quat orientation)
    : origin(origin),
      localFrontTopLeft(orientation * (halfExtents * Vec3(-1, 1, -1))),
      localFrontTopRight(orientation * (halfExtents * Vec3(1, 1, -1))),
      localFrontBottomLeft(orientation * (halfExtents * Vec3(-1, -1, -1))),
      localFrontBottomRight(orientation * (halfExtents * Vec3(1, -1, -1))) {}

std::array<Vec3, 8> Box::Corners() const {
    // Subtracting the front bottom right offset, (-1, 1, 1) once negated, gives the back top left.
    // This order puts corner i directly behind corner i + 4, which DrawBox relies on.
    return {origin - localFrontBottomRight, origin - localFrontBottomLeft, origin - localFrontTopLeft,
            origin - localFrontTopRight,    origin + localFrontTopLeft,    origin + localFrontTopRight,
            origin + localFrontBottomRight, origin + localFrontBottomLeft};
}

void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance, Color color) {
    const Vec3 travel = Normalized(direction) * distance;
    const Box start(origin, halfExtents, orientation);
    for (const Vec3& corner : start.Corners()) Graphics::Get().debugLines.Add(corner, corner + travel, color);
    DrawBox(start, color);
    DrawBox(origin + travel, halfExtents, orientation, color);
}

void DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float hitInfoDistance,
                      Color color) {
    DrawBox(origin + Normalized(direction) * hitInfoDistance, halfExtents, orientation, color);
}

void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color) {
    DrawBox({origin, halfExtents, orientation}, color);
}

void DrawBox(const Box& box, Color color) {
    DebugLines& lines = Graphics::Get().debugLines;
    const std::array<Vec3, 8> corners = box.Corners();
    for (std::size_t back = 0; back < 4; ++back) {
        // Wraps from 3 to 0 to close both faces. Four turns of three lines make the 12 edges.
        const std::size_t next = (back + 1) % 4;
        lines.Add(corners[back + 4], corners[next + 4], color);
        lines.Add(corners[back], corners[next], color);
        lines.Add(corners[back + 4], corners[back], color);
    }
}

}  // namespace ExtDebug
