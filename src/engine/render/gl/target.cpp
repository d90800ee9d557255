/*
 * Allocates a colour texture and attaches it to a framebuffer, with a depth and stencil buffer
 * that comes and goes on demand. Whether `depth` holds a value is the record of whether one is
 * attached.
 */
#include "engine/render/gl/target.h"

namespace engine::inline render::gl {

Target::Target(Int2 size, GLenum format) : size(size) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    // Read between pixels, which is how edges are smoothed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    KeepDepth(true);
}

// The framebuffer is left bound only when something changes, and a new buffer's contents are
// undefined until cleared.
void Target::KeepDepth(bool keep) {
    if (keep == depth.has_value()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (keep) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth.emplace());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *depth);
    } else {
        // Detached before it is freed, so that the framebuffer does not keep hold of it.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        depth.reset();
    }
}

}
