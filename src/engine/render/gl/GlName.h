#pragma once

/// Owns one OpenGL object, made on first use. It can be created, kept and dropped while there is no context.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlName(Kind kind) : kind(kind) {}
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName();

    /// False until the first `Get`, and again once the context is gone: whatever it held must then be sent again.
    bool Exists() const { return context == currentContext; }
    /// Needs a current context.
    unsigned Get();

    /// The context is going away, and takes every object with it.
    static void ForgetAll() { ++currentContext; }

private:
    static inline int currentContext = 1;

    Kind kind;
    unsigned name = 0;
    int context = 0;
};
