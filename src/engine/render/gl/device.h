#pragma once

#include "engine/render/display.h"
#include "engine/render/gl/edge_pass.h"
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
    /// A view over the overlays, which is neither smoothed nor scaled.
    void Draw(const View& view);
    /// Finishes the world and paints over it.
    void DrawOverlay(const Painter& painter);

    FrameStats TakeStats() { return std::exchange(resources.stats, {}); }
    void ForgetIdlePictures() { resources.ForgetIdlePictures(); }

private:
    void DrawView(const View& view);
    void Clear(const View& view);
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
    EdgePass edges;
    /// Where the world is drawn when it is scaled or its edges smoothed, to be copied to the screen before the
    /// overlays.
    std::optional<Target> world;
    /// The size of the whole picture of the world.
    Int2 drawn{0};
    /// Where views are being drawn, and whether anything has filled it in this frame.
    GLuint canvas = 0;
    bool covered = false;
};

}
