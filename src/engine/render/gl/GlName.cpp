/*
 * Creates OpenGL objects on demand and deletes them with their owner. Each remembers the context
 * number it was made under, so raising that number in ForgetAll disowns them all at once.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

GlName::~GlName() {
    // A name from a lost context may by now belong to another object, so it is not deleted.
    if (!Exists()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

unsigned GlName::Get() {
    if (Exists()) return name;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    // This marks the name as existing; a new GlName holds 0, which no context has.
    context = currentContext;
    return name;
}
