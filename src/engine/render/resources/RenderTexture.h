#pragma once

#include "engine/render/gl/GlTarget.h"
#include "engine/render/resources/Texture.h"

/// A texture that a camera or a video fills. It starts transparent. What a camera draws stays on the graphics card, so
/// `Pixels` does not show it.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(IntVec2 size) : Texture(Bitmap(size)) {}

    /// What is drawn between these two calls, with a depth buffer, becomes the picture.
    void BeginDrawing(int samples) { target.Bind(Size(), samples); }
    void EndDrawing() {
        Bind();
        target.CopyToTexture(Name());
    }

private:
    GlTarget target;
};
