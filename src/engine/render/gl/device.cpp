#include "engine/render/gl/device.h"

#include "engine/render/material.h"

namespace engine::inline render::gl {
namespace {

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

/// Samples take four times the memory of the pixels that they make, and as much again for their depth, so the world
/// is drawn on a band of the screen at a time, and each band resolved onto the screen before the next. A band leaves
/// out what lies wholly outside it, but what crosses bands is placed again in each: at 1280x720, two bands save 14 MB
/// and three 22, for 2 and 4 ms more of the main thread, while the picture takes no longer as a whole.
constexpr int kMultisampledBands = 3;
/// The edges of what is drawn may stray a pixel or so beyond the box of its vertices.
constexpr float kBandMarginInPixels = 4;

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The textures of a view's meshes and particles.
std::vector<const Texture*> TexturesOf(const View& view) {
    std::vector<const Texture*> textures;
    for (const DrawList* list : {&view.ground, &view.things, &view.translucent}) {
        for (const render::Draw& draw : list->draws) {
            for (const auto* texture :
                 {&draw.material->texture, &draw.material->blendTex1, &draw.material->blendTex2}) {
                if (*texture) textures.push_back(texture->Get());
            }
        }
    }
    for (const SpriteBatch& batch : view.particles) {
        if (batch.texture) textures.push_back(batch.texture);
    }
    return textures;
}

}

Device::Device(Display& display) : display(display) {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::BeginFrame(const Quality& wanted) {
    quality = wanted;
    canvas = display.Activate();
    resources.BeginFrame(quality);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas);

    const Int2 size = display.Size();
    const int samples = std::min(quality.samples, Integer(GL_MAX_SAMPLES));
    drawn = samples > 0 ? size : glm::max(Int2(glm::round(Vec2(size) * quality.renderScale)), 1);
    const Int2 canvasSize = samples > 0 ? Int2(size.x, (size.y + kMultisampledBands - 1) / kMultisampledBands) : drawn;
    if (samples == 0 && drawn == size) {
        world.reset();
    } else if (!world || world->samples != samples || world->size != canvasSize) {
        // Samples can only be resolved into a picture of the same format.
        const GLenum format = Integer(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;
        world.reset();
        resolved.reset();
        world.emplace(canvasSize, samples, format);
        if (samples > 0) resolved.emplace(canvasSize, 0, format).KeepDepth(false);
    }
    if (!world) resolved.reset();
    display.DrawWorldOn(!world);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    covered = false;
}

void Device::DrawStillShadows(const ShadowJob& job) {
    stillShadows.Draw(job, quality.shadowMapSize, resources);
}

Rect Device::OnCanvas(Rect rect) const {
    if (!world || canvas != world->framebuffer) return rect;
    const Vec2 scale = Vec2(drawn) / Vec2(display.Size());
    return {rect.min * scale, rect.size * scale};
}

void Device::Clear(const View& view, int firstRow) {
    if (!covered && world) canvas = world->framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    Rect viewport = OnCanvas(view.viewport);
    viewport.min.y -= static_cast<float>(firstRow);
    glViewport(viewport.min.x, viewport.min.y, viewport.size.x, viewport.size.y);
    glDisable(GL_SCISSOR_TEST);
    const bool whole = view.viewport.size == Vec2(display.Size());
    if (!std::exchange(covered, true) && !(whole && view.background)) ClearColor({0, 0, 0});
    if (!whole) ClipTo(viewport);
    if (view.background) ClearColor(*view.background);
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::DrawWorld(std::span<const View* const> views) {
    // A new scene brings many pictures, and reading them one after another would keep its first frame waiting.
    for (const View* view : views) resources.Prepare(TexturesOf(*view));
    if (!world || world->samples == 0 || views.empty()) {
        for (const View* view : views) DrawView(*view, nullptr, true);
        return;
    }
    const GLuint screen = canvas;
    const Int2 size = world->size;
    for (int firstRow = 0; firstRow < drawn.y; firstRow += size.y) {
        const Band band{firstRow, size.y, firstRow == 0};
        covered = false;
        resources.counts = band.isFirst;
        // The map of moving shadows holds one view's at a time.
        for (const View* view : views) DrawView(*view, &band, band.isFirst || views.size() > 1);
        glDisable(GL_SCISSOR_TEST);
        if (!covered) {
            glBindFramebuffer(GL_FRAMEBUFFER, world->framebuffer);
            ClearColor({0, 0, 0});
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, world->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved->framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
        // The last band may reach above the screen, where nothing is written.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, firstRow, size.x, firstRow + size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    resources.counts = true;
    canvas = screen;
    covered = true;
}

void Device::Draw(const View& view) {
    resources.Prepare(TexturesOf(view));
    DrawView(view, nullptr, true);
}

void Device::DrawView(const View& view, const Band* band, bool drawMovingShadows) {
    std::optional<Frustum> part;
    if (band) {
        // From the band's rows to the heights that the view's projection gives.
        const Rect rows = OnCanvas(view.viewport);
        const auto height = [&](float row) { return (row - rows.min.y) / rows.size.y * 2 - 1; };
        const float margin = kBandMarginInPixels * 2 / rows.size.y;
        const float bottom = std::max(height(static_cast<float>(band->firstRow)) - margin, -1.0f);
        const float top = std::min(height(static_cast<float>(band->firstRow + band->rows)) + margin, 1.0f);
        if (top <= bottom) return;
        part.emplace(view.viewProjection, Rect{{-1, bottom}, {2, top - bottom}});
    }
    const bool anyMoving = !view.moving.casters.draws.empty();
    if (anyMoving && drawMovingShadows) movingShadows.Draw(view.moving, View::kMovingShadowSide, resources);
    Clear(view, band ? band->firstRow : 0);
    glEnable(GL_DEPTH_TEST);
    const float canvasScale = OnCanvas(view.viewport).size.y / std::max(view.viewport.size.y, 1.0f);
    meshes.Begin(view, quality, canvasScale, view.sunShadows ? &stillShadows : nullptr,
                 anyMoving ? &movingShadows : nullptr, part ? &*part : nullptr);
    meshes.Draw(view.ground);
    sprites.DrawContactShadows(view);
    meshes.Draw(view.things);
    if (view.sky) (sky ? *sky : sky.emplace(resources)).Draw(view);
    meshes.Draw(view.translucent);
    sprites.DrawParticles(view);
}

void Device::DrawOverlay(const Painter& painter) {
    const GLuint screen = display.Activate();
    const Int2 size = display.Size();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    if (canvas != screen) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, std::exchange(canvas, screen));
        glBlitFramebuffer(0, 0, drawn.x, drawn.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          drawn == size ? GL_NEAREST : GL_LINEAR);
    }
    if (!std::exchange(covered, true)) ClearColor({0, 0, 0});
    sprites.DrawOverlay(painter);
}

}
