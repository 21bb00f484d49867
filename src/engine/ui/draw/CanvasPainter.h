/*
 * Holds the programs and OpenGL objects that one painter reuses from draw to draw.
 */
#pragma once

#include "engine/render/IOverlay.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/resources/Texture.h"
#include "engine/ui/draw/CanvasMesh.h"

/// Puts a canvas mesh on the screen.
class CanvasPainter {
public:
    CanvasPainter();

    void Draw(CanvasMesh& mesh, const OverlayPass& pass);

private:
    void Upload(std::span<const CanvasMesh::Vertex> vertices);
    void UseProgram(float dissolve, Vec2 targetSize);
    void BindPicture(const CanvasPaint& paint, GlyphAtlas& atlas);
    void BindAtlas(GlyphAtlas& atlas);

    GlProgram plainProgram;
    GlProgram dissolveProgram;
    GlName layout{GlName::Kind::VertexArray};
    GlName buffer{GlName::Kind::Buffer};
    // The glyph atlas's coverage, in one channel. `BindAtlas` fills it.
    GlName atlasTexture{GlName::Kind::Texture};
    // Bound when a paint has no texture, so that the same shaders can draw plain rectangles.
    Texture white{Bitmap({1, 1}, Pixel::From(Color::White))};
};
