#include "engine/render/renderer.h"

#include <malloc.h>

#include "engine/core/heap.h"
#include "engine/render/camera.h"
#include "engine/render/composer.h"
#include "engine/render/gl/device.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"

namespace engine::inline render {
namespace {

/// The allocator would keep what was freed between things that are still in use.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}

/// All that lasts only as long as the display.
struct Renderer::Pipeline {
    explicit Pipeline(Display& display) : device(display) {}

    gl::Device device;
    Composer composer;
    Painter painter;
    /// No picture of the scene has been shown yet.
    bool isNewScene = true;
    Connection loading = Use<Scenes>().sceneLoaded.Connect(
        [this](const Scene&, LoadMode mode) { isNewScene |= mode == LoadMode::Single; });
};

Renderer::Renderer() {
    // Too late where a thread has already allocated, which is why the programs do it first.
    ShareOneHeap();
}

Renderer::~Renderer() {
    SetDisplay(nullptr);
}

void Renderer::SetDisplay(std::unique_ptr<Display> other) {
    if (display) display->Activate();
    pipeline.reset();
    display = std::move(other);
}

void Renderer::SetOffscreenSize(Int2 size) {
    SetDisplay(nullptr);
    offscreenSize = size;
}

Vec2 Renderer::ScreenSize() const {
    return display ? display->Size() : offscreenSize;
}

void Renderer::SetQualityLevel(int level) {
    const int textureLimit = quality.textureLimit;
    quality = Quality::AtLevel(level);
    quality.textureLimit = textureLimit;
}

void Renderer::Draw() {
    Render();
    display->Present();
    if (!std::exchange(pipeline->isNewScene, false)) return;
    // What outlasts scenes, such as the pet's list of coats, would keep every picture of it that was ever shown.
    pipeline->device.ForgetIdlePictures();
    ReturnFreedMemory();
}

Bitmap Renderer::Capture() {
    Render();
    return display->Read();
}

void Renderer::Render() {
    if (!display) display = Display::OpenOffscreen(offscreenSize);
    display->Activate();
    if (!pipeline) pipeline = std::make_unique<Pipeline>(*display);
    auto& [device, composer, painter, isNewScene, loading] = *pipeline;

    painter.Reset(ScreenSize());
    overlays.Raise(painter);
    device.BeginFrame(quality);
    if (const auto job = composer.ChangedStillShadows(quality)) {
        device.DrawStillShadows(*job);
        stillShadowStats = device.TakeStats();
    }

    std::vector<Camera*> cameras = Use<Stage>().cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    composer.NewFrame();
    std::vector<const View*> world;
    for (const Camera* camera : cameras) {
        if (!camera->aboveOverlays) world.push_back(&composer.Compose(*camera, quality));
    }
    device.DrawWorld(world);
    device.DrawOverlay(painter);
    for (const Camera* camera : cameras) {
        if (camera->aboveOverlays) device.Draw(composer.Compose(*camera, quality));
    }
    stats = device.TakeStats();
}

}
