/*
 * Paints an arranged DrawList through OpenGL ES, one instanced call for each merged draw. Paint
 * uploads the camera and light block and then all placements, and for each draw picks a program,
 * sets blending and culling, binds the mesh and aims the instance attributes at its placements.
 * Programs are kept by variant and reused between frames. Paint sets neither viewport nor depth
 * function, so it runs with those that Clear has set.
 */
#include "engine/render/draw/Painter.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/render/resources/Texture.h"

namespace {

/// The shaders' `View` block.
struct ViewUniforms {
    // These bytes are copied to the buffer as they are. Order and sizes must match the shader
    // block, and members made of whole groups of four floats need no std140 padding.
    Mat4 viewProjection;
    Vec4 eyeAndTime;
    Vec4 towardSun, sunLight, skyLight, groundLight, rimLight, faceLight;
    Color hazeColor;
    Vec4 haze;
    Color cloudLit, cloudShade, steamLit, steamShade;
    Vec4 nightAndLampCount;
    std::array<Vec4, MaxLamps> lampPlaces;
    std::array<Vec4, MaxLamps> lampLights;
};

// Lamps beyond MaxLamps are dropped. Distances go in as reciprocals, so that the shader multiplies
// instead of dividing: haze from 20 to 70 is sent as 20 and 0.02, and TinyLength keeps the divisor
// above zero when start and end meet. The count sent along stops the shader's loop before the
// unfilled lamps.
ViewUniforms ToUniforms(const Viewpoint& view, const SceneLight& scene) {
    const Lighting& light = scene.lighting;
    const std::size_t lampCount = std::min<std::size_t>(scene.lamps.size(), MaxLamps);
    ViewUniforms uniforms{
        .viewProjection = view.viewProjection,
        .eyeAndTime = {view.position, scene.time},
        .towardSun = {Normalized(light.towardSun), 0},
        .sunLight = {light.sun, 0},
        .skyLight = {light.skyLight, 0},
        .groundLight = {light.groundLight, 0},
        .rimLight = {light.rim, 0},
        .faceLight = {light.faceLight, light.faceShare},
        .hazeColor = light.haze,
        .haze = {light.hazeStart, 1 / std::max(light.hazeEnd - light.hazeStart, TinyLength), light.hazeMax, 0},
        .cloudLit = light.cloudLit,
        .cloudShade = light.cloudShade,
        .steamLit = light.steamLit,
        .steamShade = light.steamShade,
        .nightAndLampCount = {scene.night, lampCount, 0, 0},
    };
    for (std::size_t i = 0; i < lampCount; ++i) {
        uniforms.lampPlaces[i] = {scene.lamps[i].position, 1 / scene.lamps[i].reach};
        uniforms.lampLights[i] = {scene.lamps[i].light, 0};
    }
    return uniforms;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Sources are premultiplied by alpha, hence the factor GL_ONE. Screen adds what the source leaves
// of the target: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Blended draws test depth but do not
// write it, so they never hide one another.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    glBlendFunc(GL_ONE, blend == Blend::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(blend == Blend::Opaque);
}

void ResetState(IntVec2 size) {
    glViewport(0, 0, size.x, size.y);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER}) {
        glDisable(capability);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    // With no vertex array bound, later buffer bindings cannot alter the layout of a mesh.
    glBindVertexArray(0);
}

}  // namespace

void Painter::Clear(IntVec2 size, std::optional<Color> color) {
    ResetState(size);
    // glClear obeys the write masks, and a blended draw leaves depth writes off.
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    // The target holds premultiplied colour, so red 1 at alpha 0.5 is cleared to 0.5.
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::PrepareForOverlay(IntVec2 size) {
    ResetState(size);
    SetBlend(Blend::Alpha);
}

void Painter::Paint(const DrawList& list, const SceneLight& light, DrawStats& stats) {
    SendView(list.View(), light);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, list.Instances().size_bytes(), list.Instances().data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);

    for (const DrawItem& item : list.Items()) {
        UseProgram(item, list.PartRows(item));
        SetBlend(item.finish.blend);
        Switch(GL_CULL_FACE, !item.finish.twoSided);
        // Front faces wind clockwise until mirroring reverses them. The first copy decides for the
        // whole draw, so copies in a culled draw must agree.
        glFrontFace(list.Instances()[item.instances.first].IsMirrored() ? GL_CCW : GL_CW);
        // The instance pointers are stored in the vertex array bound here, so this comes before
        // PointAtInstances.
        item.mesh->Bind();
        PointAtInstances(item.instances);
        // The offset is in bytes: first index 300 becomes 1200.
        glDrawElementsInstanced(GL_TRIANGLES, item.indices.count, GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(item.indices.first * sizeof(GLuint)), item.instances.count);
        stats.CountDraw(item.indices.count / 3 * item.instances.count);
    }
}

void Painter::SendView(const Viewpoint& view, const SceneLight& light) {
    const ViewUniforms uniforms = ToUniforms(view, light);
    // Programs leave the View block at its default binding, 0. This call also binds the general
    // target that glBufferData writes to.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer.Get());
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void Painter::UseProgram(const DrawItem& item, std::span<const Vec4> partRows) {
    const Finish& finish = item.finish;
    const ShaderVariant variant{finish.shading, finish.picture != nullptr, !partRows.empty(), finish.effects != Vec3{}};
    // The check comes first because the arguments of try_emplace would compose both sources on
    // every draw.
    if (!programs.contains(variant)) programs.try_emplace(variant, variant.VertexSource(), variant.FragmentSource());

    GlProgram& program = programs.at(variant);
    program.Use();
    if (variant.parts) program.Set("partRows", partRows);
    if (variant.effects) program.Set("effects", Vec4(finish.effects, 0));
    if (variant.picture) {
        program.Set("pictureWindow", finish.pictureWindow);
        finish.picture->Bind(0, finish.shading == Shading::Unlit ? Texture::Wrap::Clamp : Texture::Wrap::Repeat);
    }
}

// OpenGL ES 3.0 has no base instance, so the pointers themselves move to the draw's first
// placement. With placements of 64 bytes, first 10 and column 1 give 10 * 64 + 16 = 656.
void Painter::PointAtInstances(IndexRange range) {
    // Binding a mesh may have uploaded its vertices and left their buffer bound here.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Get());
    for (GLuint column = 0; column < sizeof(Placement) / sizeof(Vec4); ++column) {
        const GLuint attribute = GlMesh::FirstInstanceAttribute + column;
        const std::size_t offset = range.first * sizeof(Placement) + column * sizeof(Vec4);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Placement), reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(attribute, 1);
    }
}
