/*
 * Draws into renderbuffers off the screen, then copies the picture to the window, to a texture or
 * into memory. Bind remakes the storage when it has to, and each way out first passes through
 * Resolve, which leaves a framebuffer without samples bound for reading. The ways out change the
 * bound framebuffers, so Bind or BindWindow must come before further drawing.
 */
#include "engine/render/gl/GlTarget.h"

#include <GLES3/gl3.h>

namespace {

void Attach(GlName& storage, GLenum attachment, GLenum format, IntVec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Get());
}

}  // namespace

void GlTarget::Bind(IntVec2 newSize, int newSamples) {
    if (!drawn.Exists() || newSize != size || newSamples != samples) {
        size = newSize;
        samples = newSamples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.Get());
}

void GlTarget::BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void GlTarget::Allocate() {
    // Attach works on whatever framebuffer is bound, so each bind must come before its
    // attachments.
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.Get());
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    // Without samples `drawn` can be read as it is, so `resolved` needs no storage.
    if (samples == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.Get());
    Attach(resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 0);
}

void GlTarget::Resolve() {
    // The scissor rectangle also clips glBlitFramebuffer, so one left on would cut the copies
    // short.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.Get());
    if (samples == 0) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Get());
    Blit();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Get());
}

void GlTarget::Blit() const {
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlTarget::CopyToWindow() {
    Resolve();  // Samples can only be merged into the very same format, which the window's need not be.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Blit();
}

void GlTarget::CopyToTexture(unsigned texture) {
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.Get());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Blit();
}

Bitmap GlTarget::Read() {
    Resolve();
    Bitmap bitmap(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}
