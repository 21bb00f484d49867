#pragma once

#include "engine/render/gl/GlName.h"
#include "engine/render/resources/Bitmap.h"

/// A picture with depth to draw into, off the screen.
class GlTarget {
public:
    /// Makes this what is drawn into. `samples` is 0 for none; what it held is lost when either argument changes.
    void Bind(IntVec2 size, int samples);

    static void BindWindow();

    /// The next three merge the samples of what was drawn.
    void CopyToWindow();
    void CopyToTexture(unsigned texture);
    Bitmap Read();

private:
    void Allocate();
    /// Leaves a picture without samples bound for reading.
    void Resolve();
    void Blit() const;

    IntVec2 size;
    int samples = 0;
    GlName drawn{GlName::Kind::Framebuffer};
    GlName color{GlName::Kind::Renderbuffer};
    GlName depth{GlName::Kind::Renderbuffer};
    GlName resolved{GlName::Kind::Framebuffer};
    GlName resolvedColor{GlName::Kind::Renderbuffer};
    GlName copy{GlName::Kind::Framebuffer};
};
