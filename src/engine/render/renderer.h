#pragma once

#include "engine/core/signal.h"
#include "engine/render/display.h"
#include "engine/render/frame_stats.h"
#include "engine/render/quality.h"

namespace engine::inline render {

class Painter;

/// Draws the cameras' pictures and the overlays. It touches OpenGL only once it is asked to draw, and opens an
/// offscreen display then unless it has been given another.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void SetDisplay(std::unique_ptr<Display> display);
    /// Gives up the display for an offscreen one of this size.
    void SetOffscreenSize(Int2 size);
    /// In pixels.
    Vec2 ScreenSize() const;
    /// Whether the window fills the screen; see `Display`. Before the first frame there is nothing to fill it with.
    bool IsFullScreen() const { return display && display->IsFullScreen(); }
    void SetFullScreen(bool on, Int2 size = {}) {
        if (display) display->SetFullScreen(on, size);
    }
    std::vector<Int2> Resolutions() const { return display ? display->Resolutions() : std::vector<Int2>{}; }

    /// Draws the world as it is now, and shows it.
    void Draw();
    /// Draws it and reads it back.
    Bitmap Capture();

    /// Sets every knob of `quality` but the texture limit.
    void SetQualityLevel(int level);
    /// Of the last frame, with the shadows of what moves.
    const FrameStats& Stats() const { return stats; }
    /// Of the last time that the shadows of what is static were drawn, which is once after a load.
    const FrameStats& StillShadowStats() const { return stillShadowStats; }

    Quality quality = Quality::AtLevel(Quality::kHighest);
    /// Raised in every frame that is drawn, to paint over the cameras' pictures.
    Signal<Painter&> overlays;

private:
    struct Pipeline;

    void Render();

    Int2 offscreenSize{1280, 720};
    std::unique_ptr<Display> display;
    std::unique_ptr<Pipeline> pipeline;
    FrameStats stats;
    FrameStats stillShadowStats;
};

}
