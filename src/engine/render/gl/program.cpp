/*
 * Builds a program from a vertex and a fragment body that share a prelude, links it and ties its
 * samplers to texture units. Compile logs are kept but not judged: a shader that failed to compile
 * makes the link fail, and all the logs are then thrown together.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <array>

#include "engine/render/display.h"

namespace engine::inline render::gl {
namespace {

constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // The version directive must come first. VARYING lets the prelude declare what passes between
    // the stages once for both: `out` in the vertex shader, `in` in the fragment shader.
    const std::string source =
        fmt::format("{}#define VARYING {}\n{}{}", kHeader, stage == GL_VERTEX_SHADER ? "out" : "in", prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // This only marks the shader: it lives until it is detached.
    glDeleteShader(shader);
    return log;
}

/// A linked program needs its shaders no more, and they are most of its memory.
void DetachShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) glDetachShader(program, shader);
}

}

Program::Program(std::string_view prelude, std::string_view vertex, std::string_view fragment,
                 std::initializer_list<const char*> samplers) {
    const std::string vertexLog = Attach(id, GL_VERTEX_SHADER, prelude, vertex);
    const std::string fragmentLog = Attach(id, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        throw DisplayError(fmt::format("the graphics driver refused a shader: {}{}{}", vertexLog, fragmentLog, log));
    }
    DetachShaders(id);
    // Uniforms are written to the program in use, so this precedes the loop.
    Use();
    GLint unit = 0;
    // A name the linked program lacks is found at -1, which is ignored, but it still takes up its
    // unit.
    for (const char* sampler : samplers) glUniform1i(Find(sampler), unit++);
}

}
