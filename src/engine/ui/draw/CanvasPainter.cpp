/*
 * Sends a canvas mesh to OpenGL ES. The vertices go up together in one buffer, then the batches
 * are drawn in the mesh's order, each as its own run of triangles. Before a batch is drawn, its
 * paint picks the program and the texture on unit 0, and its scissor is turned into pixels. The
 * glyph atlas has a texture of its own, filled again only when the atlas reports a change.
 */
#include "engine/ui/draw/CanvasPainter.h"

#include <GLES3/gl3.h>

namespace {

// Canvases are drawn in order and never cut by the near or far plane, so depth is dropped.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 pictureUv;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
    gl_Position = vec4(position.xy, 0.0, position.w);
    uv = pictureUv;
    tint = color;
})";

// The bias picks the larger of two mipmaps, so that no picture is magnified and blurred.
constexpr const char* PlainShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, uv, -0.5) * tint; }
)";

// Round holes open on a staggered grid and grow until they meet, starting from the middle.
constexpr const char* DissolveShader = R"(
uniform sampler2D picture;
uniform float dissolve;
uniform float cellPixels;
in vec2 uv;
flat in vec4 tint;
out vec4 pixel;
void main() {
    vec2 cell = gl_FragCoord.xy / cellPixels;
    float fromHole = min(length(fract(cell) - 0.5), length(fract(cell + 0.5) - 0.5));
    float holdsUntil = 0.03 + fromHole + 0.6 * length(uv - 0.5);
    pixel = texture(picture, uv) * tint * smoothstep(dissolve - 0.015, dissolve, holdsUntil);
})";

// Rows of holes over the target's height: a target 1080 pixels high has cells of 216, so the
// pattern looks the same at any resolution.
constexpr float DissolveCellsHigh = 5;

// With a buffer bound to `GL_ARRAY_BUFFER`, OpenGL reads the last argument as a byte offset into
// it and not as an address, so the buffer must be bound first.
void PointAttribute(GLuint attribute, int floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(CanvasMesh::Vertex),
                          reinterpret_cast<void*>(offset));
}

// The scissor is in fractions of the target. Both corners are rounded and the size is their
// difference, so rectangles that share an edge meet without a gap: 0.25 to 0.75 of 1001 pixels
// becomes 250 to 751, a width of 501.
void SetScissor(const std::optional<Rect>& scissor, Vec2 targetSize) {
    // The batch before may have left the test on.
    if (!scissor) return glDisable(GL_SCISSOR_TEST);
    const IntVec2 corner = glm::round(Vec2(glm::clamp(scissor->Min(), 0.0f, 1.0f)) * targetSize);
    const IntVec2 farCorner = glm::round(Vec2(glm::clamp(scissor->Max(), 0.0f, 1.0f)) * targetSize);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, farCorner.x - corner.x, farCorner.y - corner.y);
}

}  // namespace

CanvasPainter::CanvasPainter()
    : plainProgram(VertexShader, PlainShader), dissolveProgram(VertexShader, DissolveShader) {}

void CanvasPainter::Draw(CanvasMesh& mesh, const OverlayPass& pass) {
    if (mesh.Batches().empty()) return;
    Upload(mesh.Vertices());
    for (const CanvasMesh::Batch& batch : mesh.Batches()) {
        UseProgram(batch.paint.dissolve, pass.size);
        BindPicture(batch.paint, mesh.Atlas());
        SetScissor(batch.scissor, pass.size);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        pass.stats.CountDraw(batch.vertexCount / 3);
    }
    // The test is state of the whole context and would cut whatever is drawn next, even a clear.
    glDisable(GL_SCISSOR_TEST);
}

// The attribute numbers must match the locations in `VertexShader`. The vertex array has to be
// bound first, since it is what records them.
void CanvasPainter::Upload(std::span<const CanvasMesh::Vertex> vertices) {
    glBindVertexArray(layout.Get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    PointAttribute(0, 4, offsetof(CanvasMesh::Vertex, position));
    PointAttribute(1, 2, offsetof(CanvasMesh::Vertex, uv));
    PointAttribute(2, 4, offsetof(CanvasMesh::Vertex, color));
}

// Within the unit square of `uv`, the shader's `holdsUntil` runs from 0.03 to about 0.95, so a
// picture is still whole just above 0 and wholly gone at 1.
void CanvasPainter::UseProgram(float dissolve, Vec2 targetSize) {
    if (dissolve == 0) return plainProgram.Use();
    dissolveProgram.Use();
    dissolveProgram.Set("dissolve", dissolve);
    dissolveProgram.Set("cellPixels", targetSize.y / DissolveCellsHigh);
}

// Paint without a texture gets the white one, and white times the tint is the plain tint.
void CanvasPainter::BindPicture(const CanvasPaint& paint, GlyphAtlas& atlas) {
    if (paint.isGlyphs) return BindAtlas(atlas);
    (paint.texture ? *paint.texture : white).Bind(0, paint.repeats ? Texture::Wrap::Repeat : Texture::Wrap::Clamp);
}

// One texture serves whatever atlas is passed, and only the atlas's own flag tells that it is
// stale, so a painter should stay with one atlas.
void CanvasPainter::BindAtlas(GlyphAtlas& atlas) {
    const bool isStale = atlas.TakeChanged() || !atlasTexture.Exists();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture.Get());
    if (!isStale) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::Size, GlyphAtlas::Size, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.Coverage().data());
    // Only level 0 is filled. The default filter expects mipmaps, and without them the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Coverage in all four channels is premultiplied white.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        // Half coverage then reads as (0.5, 0.5, 0.5, 0.5) and not as (0.5, 0, 0, 1).
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}
