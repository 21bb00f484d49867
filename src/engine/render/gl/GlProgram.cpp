/*
 * Compiles and links a shader pair and sets its uniforms. Use links when the program does not
 * exist in the current context, so a lost context is made good at the next draw. Locations are
 * looked up once by name and kept until the next link.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace {

// GLSL ES wants the version on the very first line, so this text goes ahead of every source.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";

[[noreturn]] void ThrowLog(GLuint object, PFNGLGETSHADERINFOLOGPROC readLog) {
    // Longer logs are cut to fit, with the terminating zero kept.
    std::array<char, 2048> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::array texts{Preamble, source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as it is attached.

    GLint compiled = 0;
    // The shader can still be queried after deletion, because the program holds it.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) ThrowLog(shader, glGetShaderInfoLog);
}

}  // namespace

void GlProgram::Use() {
    if (!program.Exists()) Link();
    glUseProgram(program.Get());
}

void GlProgram::Link() {
    // Locations belong to one link, and those from a lost program could point at other uniforms.
    locations.clear();
    Attach(program.Get(), GL_VERTEX_SHADER, vertexSource);
    Attach(program.Get(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.Get());

    GLint linked = 0;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &linked);
    if (!linked) ThrowLog(program.Get(), glGetProgramInfoLog);
}

// The transparent comparator finds a known name without building a string. A missing uniform is
// remembered as -1, which the glUniform calls ignore.
int GlProgram::Locate(std::string_view uniform) {
    if (const auto known = locations.find(uniform); known != locations.end()) return known->second;
    const std::string name(uniform);
    return locations[name] = glGetUniformLocation(program.Get(), name.c_str());
}

void GlProgram::Set(std::string_view uniform, int value) { glUniform1i(Locate(uniform), value); }

void GlProgram::Set(std::string_view uniform, float value) { glUniform1f(Locate(uniform), value); }

void GlProgram::Set(std::string_view uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }

void GlProgram::Set(std::string_view uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }

void GlProgram::Set(std::string_view uniform, const Mat4& value) {
    // No transpose is needed, since glm stores matrices by column as OpenGL does.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(std::string_view uniform, std::span<const Vec4> values) {
    // An empty span has no first element to point at. For an array, the bare name locates element
    // 0 and the values fill on from there.
    if (!values.empty()) glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}
