#pragma once

#include "engine/render/display.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/sprite_pass.h"
#include "engine/render/gl/target.h"

namespace engine::inline render::gl {

/// Turns frames into OpenGL calls. It must be made and destroyed while its display is active.
class Device {
public:
    explicit Device(Display& display);

    void BeginFrame(const Quality& quality);
    /// The map stays until it is drawn again.
    void DrawStillShadows(const ShadowJob& job);
    /// The views of the world, in order, under the overlays.
    void DrawWorld(std::span<const View* const> views);
    /// A view over the overlays, which is neither multisampled nor scaled.
    void Draw(const View& view);
    /// Finishes the world and paints over it.
    void DrawOverlay(const Painter& painter);

    FrameStats TakeStats() { return std::exchange(resources.stats, {}); }
    void ForgetIdlePictures() { resources.ForgetIdlePictures(); }

private:
    /// Rows of the screen that the multisampled canvas holds.
    struct Band {
        /// Counting from the bottom.
        int firstRow;
        int rows;
        bool isFirst;
    };

    /// Draws the view's part of a band, or all of it where `band` is null.
    void DrawView(const View& view, const Band* band, bool drawMovingShadows);
    /// `firstRow` is the screen's row at the bottom of the canvas.
    void Clear(const View& view, int firstRow);
    /// From the screen's pixels to those of the canvas.
    Rect OnCanvas(Rect rect) const;

    Display& display;
    Quality quality{};
    Resources resources;
    MeshPass meshes{resources};
    SpritePass sprites{resources};
    std::optional<SkyPass> sky;
    ShadowMap stillShadows{true};
    ShadowMap movingShadows;
    /// Where the world is drawn when it is multisampled or scaled, to be copied to the screen before the overlays. A
    /// multisampled one is a band of the screen.
    std::optional<Target> world;
    /// A band's samples are resolved here, since they can only be resolved to where they lie.
    std::optional<Target> resolved;
    /// The size of the whole picture of the world.
    Int2 drawn{0};
    /// Where views are being drawn, and whether anything has filled it in this frame.
    GLuint canvas = 0;
    bool covered = false;
};

}
