#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/math/Matrix.h"
#include "engine/render/gl/GlName.h"

/// A pair of GLSL ES 3.00 shaders, compiled on first use. The sources leave out the version and precision lines.
class GlProgram {
public:
    GlProgram(std::string vertexSource, std::string fragmentSource)
        : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

    /// Throws, with the compiler's words, when a shader is faulty.
    void Use();

    // These act on the program in use. A uniform that it lacks is skipped.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const Vec4> values);

private:
    void Link();
    int Locate(std::string_view uniform);

    std::string vertexSource;
    std::string fragmentSource;
    GlName program{GlName::Kind::Program};
    std::map<std::string, int, std::less<>> locations;
};
