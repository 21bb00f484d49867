#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/ui/graphics/ImageShapes.h"
#include "engine/ui/text/GlyphAtlas.h"

class Texture;

/// What triangles are filled with. Neighbours with equal paint are drawn together.
struct CanvasPaint {
    bool operator==(const CanvasPaint&) const = default;

    Texture* texture = nullptr;  ///< None: plain colour.
    bool repeats = false;
    bool isGlyphs = false;  ///< From the glyph atlas instead.
    float dissolve = 0;     ///< The share that has melted away.
};

/// Where and how one graphic appears.
struct CanvasPlacement {
    Mat4 localToClip;
    float pixelsPerUnit = 1;  ///< Of its canvas.
    float alpha = 1;
    std::optional<Rect> scissor;  ///< Viewport fractions.
};

/// The triangles of one frame's graphics, back to front. Needs no graphics context.
class CanvasMesh {
public:
    struct Vertex {
        Vec4 position;  ///< Clip space.
        Vec2 uv;
        Vec4 color;  ///< Premultiplied.
    };

    struct Batch {
        CanvasPaint paint;
        std::optional<Rect> scissor;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// Keeps the atlas.
    void Clear();
    /// Applies to what is added from now on.
    void Place(const CanvasPlacement& newPlacement) { placement = newPlacement; }

    void AddQuad(const CanvasPaint& paint, const PictureQuad& quad, Color color);
    /// A convex piece of a picture that fills `area`, as a fan of points from (0, 0) to (1, 1).
    void AddFan(const CanvasPaint& paint, const Rect& area, std::span<const Vec2> fan, Color color);
    void AddGlyph(const FontFace& face, std::uint32_t glyph, Vec2 pen, float fontSize, Color color);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }
    GlyphAtlas& Atlas() { return atlas; }

private:
    void AddPiece(const CanvasPaint& paint, const PictureQuad& whole, std::span<const Vec2> fan, Color color);
    Batch& BatchFor(const CanvasPaint& paint);

    CanvasPlacement placement;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    GlyphAtlas atlas;
};
