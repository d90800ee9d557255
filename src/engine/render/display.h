#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/bitmap.h"

namespace engine::inline render {

/// There is nothing to draw on. Its text is meant for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is drawn on, with its OpenGL ES 3.0 context: a window, or a picture that nobody sees.
class Display {
public:
    /// A resizable window that waits for the screen's refresh. Throws a `DisplayError` if there is no screen.
    static std::unique_ptr<Display> OpenWindow(const std::string& title, Int2 size);
    /// Needs neither a screen nor a graphics card.
    static std::unique_ptr<Display> OpenOffscreen(Int2 size);

    virtual ~Display() = default;

    /// In pixels, which on a dense screen are more than the window's own units.
    virtual Int2 Size() const = 0;
    /// Makes the context current, and returns the framebuffer to draw into.
    virtual unsigned Activate() = 0;
    /// Shows what was drawn; offscreen, waits until it is finished.
    virtual void Present() = 0;
    /// Whether the world is drawn straight onto it, which needs depth and stencil. Offscreen, they are kept only
    /// then; a window has whatever the system gave it.
    virtual void DrawWorldOn(bool) {}

    /// What has been drawn and not yet presented.
    Bitmap Read();

    /// Whether it fills the screen. A picture that nobody sees never does, and stays as it is when asked to.
    virtual bool IsFullScreen() const { return false; }
    /// Fills the screen at `size`, one of `Resolutions`, or at the screen's own with none; or goes back to a window.
    virtual void SetFullScreen(bool, Int2 = {}) {}
    /// What the desktop shows for the window; a picture that nobody sees has none.
    virtual void SetIcon(const Bitmap&) {}
    /// The sizes that the screen offers, smallest first.
    virtual std::vector<Int2> Resolutions() const { return {}; }
};

}
