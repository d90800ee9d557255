#include "engine/render/gl/target.h"

namespace engine::inline render::gl {
namespace {

void Attach(const Target& target, GLuint buffer, GLenum storage, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, storage, target.size.x, target.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}

Target::Target(Int2 size, int samples, GLenum format) : size(size), samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(*this, color, format, GL_COLOR_ATTACHMENT0);
    KeepDepth(true);
}

void Target::KeepDepth(bool keep) {
    if (keep == depth.has_value()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (keep) {
        Attach(*this, depth.emplace(), GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    } else {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        depth.reset();
    }
}

}
