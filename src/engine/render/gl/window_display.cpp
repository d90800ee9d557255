/*
 * Opens a desktop window with an OpenGL ES 3.0 context through SDL and offers it as a Display. The
 * constructor goes from the video driver to the window to the context and throws a DisplayError if
 * one of them fails. The members are declared in that same order, so they are torn down in
 * reverse. Once it is built, the methods use the window without checking it for null.
 */
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/render/display.h"

namespace engine::inline render {
namespace {

constexpr Int2 kSmallestWindow{640, 360};

constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

/// Keeps SDL's video running.
struct Video {
    Video() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError(NoScreen());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// With no screen, SDL falls back on a driver that shows nothing, which is only right if it was asked for.
    void RequireScreen() const {
        // SDL names the driver only once video is running, which the constructor of this struct
        // has seen to.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            throw DisplayError(NoScreen());
        }
    }

    /// The asked size, shrunk to what the screen has room for, so that a small screen shows the whole window.
    static Int2 Fit(Int2 size) {
        // Asked for 1600 by 900 with room for 800 by 600, the scale is 0.5 and the window 800 by
        // 450. The smallest size wins over the fit, so on a tiny screen the window may still be
        // larger than the room.
        SDL_Rect room{};
        if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) return size;
        const float scale = std::min({1.0f, float(room.w) / float(size.x), float(room.h) / float(size.y)});
        return glm::max(Int2(glm::vec2(size) * scale), kSmallestWindow);
    }

    static std::string NoScreen() { return "there is no display to open a window on; start the game from a desktop"; }
};

class WindowDisplay : public Display {
public:
    WindowDisplay(const std::string& title, Int2 size) {
        video.RequireScreen();
        // SDL reads these attributes while it creates the window and context, so they have to be
        // set first.
        for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
        size = Video::Fit(size);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        // Without a window the context stays null too, so the one test below catches both
        // failures.
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) {
            throw DisplayError(fmt::format(
                "no window with OpenGL ES 3.0 could be opened ({}); check the graphics driver", SDL_GetError()));
        }
        SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
        // A late frame had better tear than wait for the next refresh, where the driver allows it.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    }

    // Counts pixels of the drawable, which on a dense screen are more than the window's own units.
    // It is at least 1 by 1.
    Int2 Size() const override {
        Int2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return glm::max(size, 1);
    }

    unsigned Activate() override {
        SDL_GL_MakeCurrent(window.get(), context.get());
        return 0;
    }

    void Present() override { SDL_GL_SwapWindow(window.get()); }

    // SDL's desktop full screen includes this bit, so it counts as well.
    bool IsFullScreen() const override { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN; }

    void SetFullScreen(bool on, Int2 size) override {
        // The mode is chosen before the switch, since SDL applies it on entering full screen. A
        // size of 0 keeps the mode that the window already has.
        if (on && size.x > 0 && size.y > 0) {
            SDL_DisplayMode mode{};
            if (SDL_GetWindowDisplayMode(window.get(), &mode) == 0) {
                mode.w = size.x, mode.h = size.y;
                SDL_SetWindowDisplayMode(window.get(), &mode);
            }
        }
        SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN : 0);
    }

    void SetIcon(const Bitmap& icon) override {
        // The surface borrows the bitmap's pixels, which therefore have to outlive it; SDL copies
        // them when it sets the icon. Rows are packed, at four bytes a pixel.
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(icon.pixels.data()), icon.width, icon.height,
                                               32, icon.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        if (surface) SDL_SetWindowIcon(window.get(), surface.get());
    }

    std::vector<Int2> Resolutions() const override {
        // If the screen cannot be found, the count of modes is negative and the list comes back
        // empty.
        const int screen = SDL_GetWindowDisplayIndex(window.get());
        std::vector<Int2> sizes;
        for (int index = 0; index < SDL_GetNumDisplayModes(screen); ++index) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(screen, index, &mode) == 0) sizes.push_back({mode.w, mode.h});
        }
        // A size comes once for each refresh rate that it has.
        std::ranges::sort(sizes, [](Int2 a, Int2 b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
        // `unique` drops only neighbours that are equal, hence the sort before it.
        sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
        return sizes;
    }

private:
    // Declared first, so that it is destroyed last: the window and the context need SDL's video to
    // be freed.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
};

}

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, Int2 size) {
    return std::make_unique<WindowDisplay>(title, size);
}

}
