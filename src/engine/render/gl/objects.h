#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <utility>

#include "engine/core/math.h"

/// Everything in this folder needs a current context, and is private to the renderer.
namespace engine::inline render::gl {

/// Owns the name of one OpenGL object.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &id); }
    ~Name() { Delete(1, &id); }
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds a buffer and replaces what it holds.
template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
}

/// Points an attribute at a field of the structs in the bound buffer. Bytes are read as fractions.
inline void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

inline void ClipTo(Rect rect) {
    const Int2 corner(glm::round(rect.min));
    const Int2 size = glm::max(Int2(glm::round(rect.Max())) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

/// Blends colours that are already multiplied by their alpha; an alpha of zero adds light.
inline void BlendPremultiplied() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}
