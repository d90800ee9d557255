/*
 * Sets up OpenGL ES drawing with no window: a context that has no surface, and a framebuffer of
 * its own to draw into. The constructor makes the context current before it creates the target,
 * because GL objects belong to a context, and the destructor undoes this in reverse. In between,
 * `Activate` makes the context current again if need be and hands out the framebuffer.
 */
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <optional>

#include "engine/render/display.h"
#include "engine/render/gl/target.h"

namespace engine::inline render {
namespace {

class OffscreenDisplay : public Display {
public:
    explicit OffscreenDisplay(Int2 size) {
        constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // A failure at any of these steps leaves `context` at EGL_NO_CONTEXT, so one test covers
        // them all.
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
        }
        if (context == EGL_NO_CONTEXT) {
            throw DisplayError(fmt::format(
                "no offscreen OpenGL ES 3.0 context could be made (EGL error {:#x}); install Mesa", eglGetError()));
        }
        MakeCurrent(context);
        target.emplace(size);
    }

    // EGL's display is one for the whole process and other contexts may be using it, so it is never terminated.
    ~OffscreenDisplay() override {
        // Another context may be current by now, and the target's names would be deleted from that
        // one instead.
        MakeCurrent(context);
        target.reset();
        MakeCurrent(EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    Int2 Size() const override { return target->size; }

    unsigned Activate() override {
        if (eglGetCurrentContext() != context) MakeCurrent(context);
        return target->framebuffer;
    }

    // There is no surface to swap, so a frame ends by waiting until its commands are done.
    void Present() override { glFinish(); }

    void DrawWorldOn(bool world) override { target->KeepDepth(world); }

private:
    void MakeCurrent(EGLContext which) { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, which); }

    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext context = EGL_NO_CONTEXT;
    std::optional<gl::Target> target;
};

}

std::unique_ptr<Display> Display::OpenOffscreen(Int2 size) {
    return std::make_unique<OffscreenDisplay>(size);
}

}
