/*
 * Works out where a picture goes and which part of it shows, without keeping any state. Areas are
 * in the caller's units and `uv` in fractions of the picture. Picture sizes are divided by, so
 * they must be above 0 in both directions.
 */
#include "engine/ui/graphics/ImageShapes.h"

#include <algorithm>
#include <array>

namespace {

/// The lines that cut a rectangle in nine, from the bottom left to the top right.
std::array<Vec2, 4> Cuts(const Rect& outer, Padding borders) {
    const Rect inner = Inset(outer, borders);
    return {outer.Min(), inner.Min(), inner.Max(), outer.Max()};
}

Rect Cell(const std::array<Vec2, 4>& cuts, int column, int row) {
    return Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

/// Where a clock's hand meets the edge of the unit square.
Vec2 HandTip(float turns) {
    // Sine for x and cosine for y start the hand at twelve and turn it clockwise.
    const Vec2 hand(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
    // Dividing by the longer part pushes the tip from the circle out to the square: an eighth of a
    // turn lands on the corner (1, 1).
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

Rect FitInside(const Rect& area, Vec2 pictureSize, Vec2 pivot) {
    // A 200 by 100 picture in a 100 by 100 area is scaled by 0.5 to 100 by 50, and a pivot of 0.5
    // lifts it by 25.
    const Vec2 size = pictureSize * std::min(area.width / pictureSize.x, area.height / pictureSize.y);
    const Vec2 corner = area.Min() + (area.Size() - size) * pivot;
    return Rect::FromCorners(corner, corner + size);
}

PictureQuad CoverArea(const Rect& area, Vec2 pictureSize, Vec2 pivot) {
    // Here the larger scale wins: the same picture keeps scale 1, shows half its width, and with a
    // pivot of 0.5 starts at 0.25.
    const float scale = std::max(area.width / pictureSize.x, area.height / pictureSize.y);
    const Vec2 shown = glm::min(area.Size() / (pictureSize * scale), Vec2(1));
    return {area, {(1 - shown.x) * pivot.x, (1 - shown.y) * pivot.y, shown.x, shown.y}};
}

std::vector<PictureQuad> Slice(const Rect& area, Vec2 pictureSize, Padding borders) {
    // Borders of 20 and 20 in a width of 20 give 0.5, so each shrinks to 10. The lower limit
    // avoids dividing by zero when there are no borders.
    const Vec2 room = area.Size() / glm::max(PaddingSize(borders), TinyLength);
    const auto places = Cuts(area, borders * Clamp01(std::min(room.x, room.y)));
    // These borders are not shrunk: the corners still show their whole part of the picture, only
    // smaller.
    const auto pieces = Cuts({0, 0, 1, 1}, borders / Vec4(pictureSize, pictureSize));

    std::vector<PictureQuad> quads;
    for (int cell = 0; cell < 9; ++cell) {
        const PictureQuad quad{Cell(places, cell % 3, cell / 3), Cell(pieces, cell % 3, cell / 3)};
        if (quad.area.width > 0 && quad.area.height > 0) quads.push_back(quad);
    }
    return quads;
}

std::vector<Vec2> ClockSweep(float amount) {
    std::vector<Vec2> fan{Vec2(0.5f), HandTip(0)};
    // The corners in turns. One that equals `amount` is left to the last point, so it is not added
    // twice. A quarter turn gives the middle, (0.5, 1), (1, 1) and (1, 0.5).
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < amount) fan.push_back(HandTip(corner));
    }
    fan.push_back(HandTip(amount));
    return fan;
}
