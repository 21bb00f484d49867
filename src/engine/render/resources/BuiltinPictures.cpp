/*
 * Paints small square pictures from formulas, chosen by name from a table. Paint calls the chosen
 * function once for each pixel, and most shapes turn a signed distance from their edge, negative
 * inside, into alpha through Coverage. That gives edges a blend about one pixel wide.
 */
#include "engine/render/resources/BuiltinPictures.h"

#include <array>

// A painter gives the colour at a point of the square from (-1, -1) to (1, 1).

namespace {

constexpr int Side = 96;
constexpr float PixelWidth = 2.0f / Side;
// Two pixels in from the edge of the square: 1 - 2 * 0.0208, or about 0.958.
constexpr float Rim = 1 - 2 * PixelWidth;  ///< Leaves the outermost pixels clear.

/// How much of a pixel a shape covers whose edge is `outside` away.
float Coverage(float outside) { return Clamp01(0.5f - outside / PixelWidth); }

Color White(float alpha) { return Color::White.WithAlpha(alpha); }

// Draws a star by folding the plane into one wedge, half a tip wide, so that a single straight
// edge serves for the whole outline. `waist` is how far the notches between tips lie from the
// centre.
Color Pointed(Vec2 point, int tips, float waist) {
    const float wedge = Pi / static_cast<float>(tips);
    // The angle is measured from straight up, so one tip points up. With five tips the wedge is 36
    // degrees, and 100 degrees folds to 28.
    const float angle = PingPong(std::atan2(point.x, point.y), wedge);
    const Vec2 folded = Length(point) * Vec2(std::cos(angle), std::sin(angle));
    const Vec2 tip(Rim, 0);
    // Runs from the tip to the notch. Turned a quarter in the dot product below, it points
    // outwards, so the result is positive outside the star.
    const Vec2 edge = Normalized(waist * Vec2(std::cos(wedge), std::sin(wedge)) - tip);
    return White(Coverage(Dot(folded - tip, Vec2(edge.y, -edge.x))));
}

Color Moon(Vec2 point) {
    constexpr Color Face{1, 0.95f, 0.78f};
    constexpr Color Crater{0.97f, 0.87f, 0.67f};
    Color color = Face;
    // Each crater is a centre in x and y with its radius in z.
    for (const Vec3& crater : {Vec3(-0.02f, 0.33f, 0.2f), Vec3(0.55f, -0.14f, 0.25f), Vec3(-0.1f, -0.48f, 0.13f)}) {
        color = Lerp(color, Crater, Coverage(Distance(point, Vec2(crater)) - crater.z));
    }
    // Alpha is set last, so the outline cuts off both the face and the craters.
    return color.WithAlpha(Coverage(Length(point) - Rim));
}

struct Painter {
    std::string_view name;
    Color (*paint)(Vec2);
};

// Lambdas without captures convert to plain function pointers, which lets the table be a constant.
// In "ring", 0.06 is half the band's thickness, so its outer edge meets the rim. In "patch", the
// fourth root of x^4 + y^4 gives a rounded square: (0.7, 0.7) counts as 0.83 from the centre, not
// 0.99.
constexpr std::array Painters{
    Painter{"white", [](Vec2) { return Color::White; }},
    Painter{"disc", [](Vec2 point) { return White(Coverage(Length(point) - Rim)); }},
    Painter{"ring", [](Vec2 point) { return White(Coverage(std::abs(Length(point) - Rim + 0.06f) - 0.06f)); }},
    Painter{"glow", [](Vec2 point) { return White(std::pow(Clamp01(Rim - Length(point)) / Rim, 2.0f)); }},
    Painter{"patch",
            [](Vec2 point) { return White(glm::smoothstep(0.0f, 0.6f, Rim - std::sqrt(Length(point * point)))); }},
    Painter{"star", [](Vec2 point) { return Pointed(point, 5, 0.48f); }},
    Painter{"sparkle", [](Vec2 point) { return Pointed(point, 4, 0.3f); }},
    Painter{"moon", Moon},
};

Bitmap Paint(const Painter& painter) {
    Bitmap bitmap({Side, Side});
    for (int y = 0; y < Side; ++y) {
        // Samples at pixel centres: columns 0 and 95 fall at about -0.99 and 0.99, evenly about
        // the middle. Row 0 is the lowest, matching the bitmap's order.
        for (int x = 0; x < Side; ++x)
            bitmap.At(x, y) = Pixel::From(painter.paint((Vec2(x, y) + 0.5f) * PixelWidth - 1.0f));
    }
    return bitmap;
}

}  // namespace

// Paints afresh on each call and gives nothing for a name that is not in the table.
std::optional<Bitmap> PaintBuiltinPicture(std::string_view name) {
    for (const Painter& painter : Painters) {
        if (painter.name == name) return Paint(painter);
    }
    return {};
}
