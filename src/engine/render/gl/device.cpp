#include "engine/render/gl/device.h"

#include "engine/render/material.h"

namespace engine::inline render::gl {
namespace {

/// The stencil's bit that marks where something that moves is seen.
constexpr GLuint kOnThing = 2;
constexpr GLuint kAllStencil = 0xff;

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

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
    drawn = glm::max(Int2(glm::round(Vec2(size) * quality.renderScale)), 1);
    if (drawn == size && !quality.smoothEdges) {
        world.reset();
    } else if (!world || world->size != drawn) {
        // The world's picture is copied onto the screen, which is simplest in the screen's own format.
        world.reset();
        world.emplace(drawn, Integer(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8);
    }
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

void Device::Clear(const View& view) {
    if (!covered && world) canvas = world->framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    const Rect viewport = OnCanvas(view.viewport);
    glViewport(viewport.min.x, viewport.min.y, viewport.size.x, viewport.size.y);
    glDisable(GL_SCISSOR_TEST);
    const bool whole = view.viewport.size == Vec2(display.Size());
    if (!std::exchange(covered, true) && !(whole && view.background)) ClearColor({0, 0, 0});
    if (!whole) ClipTo(viewport);
    if (view.background) ClearColor(*view.background);
    glDepthMask(true);
    glStencilMask(kAllStencil);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::DrawWorld(std::span<const View* const> views) {
    // A new scene brings many pictures, and reading them one after another would keep its first frame waiting.
    for (const View* view : views) resources.Prepare(TexturesOf(*view));
    for (const View* view : views) DrawView(*view);
}

void Device::Draw(const View& view) {
    resources.Prepare(TexturesOf(view));
    DrawView(view);
}

void Device::DrawView(const View& view) {
    const bool anyMoving = !view.moving.casters.draws.empty();
    if (anyMoving) movingShadows.Draw(view.moving, View::kMovingShadowSide, resources);
    Clear(view);
    glEnable(GL_DEPTH_TEST);
    const float canvasScale = OnCanvas(view.viewport).size.y / std::max(view.viewport.size.y, 1.0f);
    meshes.Begin(view, quality, canvasScale, view.sunShadows ? &stillShadows : nullptr,
                 anyMoving ? &movingShadows : nullptr);
    // What moves goes first, so that the floors and walls that it hides are not shaded. It marks where it is seen,
    // and the contact shadows, which fall only on the floors, keep off it; a floor drawn in front takes the mark away.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(kOnThing);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilFunc(GL_ALWAYS, kOnThing, kOnThing);
    meshes.Draw(view.things);
    glStencilFunc(GL_ALWAYS, 0, kOnThing);
    // Drawn before the floors, a thing that lies flush with one won where their depths were the same, and still does.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0, 1);
    meshes.Draw(view.ground);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(kAllStencil);
    sprites.DrawContactShadows(view, kOnThing);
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
        if (quality.smoothEdges && drawn == size) edges.Draw(world->color, size);
    }
    if (!std::exchange(covered, true)) ClearColor({0, 0, 0});
    sprites.DrawOverlay(painter);
}

}
