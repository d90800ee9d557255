#pragma once

#include "engine/render/gl/objects.h"

namespace engine::inline render::gl {

/// Limits drawing to a part of the view, within whatever part of the canvas was clipped to before, and puts that back
/// when it goes.
class Clip {
public:
    Clip() {
        glGetIntegerv(GL_VIEWPORT, &viewport.x);
        glGetIntegerv(GL_SCISSOR_BOX, &box.x);
        if (!wasEnabled) box = viewport;
        current = box;
    }
    ~Clip() {
        if (current == box) return;
        wasEnabled ? glScissor(box.x, box.y, box.z, box.w) : glDisable(GL_SCISSOR_TEST);
    }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    /// False where nothing of the canvas is left.
    bool To(const Rect& window) const {
        const Vec2 size(viewport.z, viewport.w);
        // Whole pixels round it, and one more, for the edges of triangles stray a little.
        const Int2 min = glm::max(Int2(glm::floor((window.min * 0.5f + 0.5f) * size)) - 1 + Int2(viewport), Int2(box));
        const Int2 max = glm::min(Int2(glm::ceil((window.Max() * 0.5f + 0.5f) * size)) + 1 + Int2(viewport),
                                  Int2(box.x + box.z, box.y + box.w));
        if (max.x <= min.x || max.y <= min.y) return false;
        const glm::ivec4 wanted(min, max - min);
        if (wanted != current) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(wanted.x, wanted.y, wanted.z, wanted.w);
            current = wanted;
        }
        return true;
    }

private:
    glm::ivec4 viewport{0};
    glm::ivec4 box{0};
    bool wasEnabled = glIsEnabled(GL_SCISSOR_TEST);
    mutable glm::ivec4 current{0};
};

}
