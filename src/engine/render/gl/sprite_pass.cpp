/*
 * Draws three kinds of flat geometry with two vertex shaders. Contact shadows take two passes, one
 * that marks the stencil and one that darkens where the mark is. Particles and overlays share a
 * program and differ in `straightAlpha`, which says whether the shader still has to multiply
 * colour by alpha. The methods set the blending and masks that they need and do not put them back.
 * The overlay also turns the depth test off, so it suits the end of a frame.
 */
#include "engine/render/gl/sprite_pass.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::inline render::gl {
namespace {

/// Past the inputs of meshes, which the particles draw with, so that theirs reads as nought.
constexpr GLuint kOnCoverage = 9;

constexpr std::string_view kCommon = R"(
VARYING vec2 uv;
VARYING vec4 tint;
)";

constexpr std::string_view kSpriteVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 color;
layout(location = 9) in float inOnCoverage;
uniform mat4 viewProjection;
uniform float straightAlpha;
flat out float onCoverage;
void main() {
    gl_Position = viewProjection * position;
    uv = inUv;
    onCoverage = inOnCoverage;
    tint = vec4(color.rgb * mix(1.0, color.a, straightAlpha), color.a);
}
)";

constexpr std::string_view kSpriteFragment = R"(
uniform sampler2D picture;
uniform sampler2D coverage;
flat in float onCoverage;
out vec4 pixel;
void main() { pixel = (onCoverage > 0.5 ? texture(coverage, uv, -0.4) : texture(picture, uv, -0.4)) * tint; }
)";

/// Slides each corner along the line of sight until it is `lift` higher, which leaves it in place on the screen.
constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform float lift;
void main() {
    vec3 toEye = eye - position;
    gl_Position = viewProjection * vec4(position + toEye * lift / max(abs(toEye.y), 0.08), 1.0);
    uv = inUv;
    tint = color;
}
)";

// The result is a factor for the colour beneath. A tint of 0.5 halves it at the centre, where uv
// is 0, and the effect fades to none at a distance of 1.
constexpr std::string_view kShadowFragment = R"(
out vec4 pixel;
void main() {
    float inside = max(1.0 - dot(uv, uv), 0.0);
    pixel = vec4(1.0 - tint.rgb * (inside * inside), 1.0);
}
)";

/// A contact shadow darkens whatever lies between these heights about it.
constexpr float kShadowTop = 0.014f;
constexpr float kShadowBottom = -0.035f;

}

SpritePass::SpritePass(Resources& resources)
    : resources(resources),
      sprite(kCommon, kSpriteVertex, kSpriteFragment, {"picture", "coverage"}),
      shadow(kCommon, kShadowVertex, kShadowFragment),
      shadowMask(kCommon, kShadowVertex, "void main() {}") {}

// Counts on bit 0 of the stencil being clear beforehand, and on the depth test being on. The marks
// stay in that bit afterwards.
void SpritePass::DrawContactShadows(const View& view, GLuint keepOff) {
    if (view.contactShadows.empty()) return;
    const auto draw = [&](const Program& program, float lift) {
        program.Use();
        program.Set("viewProjection", view.viewProjection);
        program.Set("eye", Vec3(view.eye[3]));
        program.Set("lift", lift);
        resources.Submit(view.contactShadows);
    };
    glDisable(GL_CULL_FACE);
    glDepthMask(false);
    glEnable(GL_STENCIL_TEST);

    // First mark where there is something just under the shadow, so that none hangs over a table's edge.
    glColorMask(false, false, false, false);
    // Passes where the lowered shadow lies behind what is drawn, which means that a surface stands
    // above the lower limit.
    glDepthFunc(GL_GREATER);
    // Confines the marks to bit 0, so that the bits `keepOff` asks about survive.
    glStencilMask(1);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    draw(shadowMask, kShadowBottom);
    glStencilMask(~0u);

    glColorMask(true, true, true, true);
    glDepthFunc(GL_LEQUAL);
    // Needs bit 0 set and the bits of `keepOff` clear. With `keepOff` = 2, a stencil of 1 passes
    // and 3 does not.
    glStencilFunc(GL_EQUAL, 1, 1 | keepOff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_BLEND);
    // Multiplies the picture by the shader's factor, so where two shadows of 0.5 overlap, a
    // quarter of the light is left.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    draw(shadow, kShadowTop);
    glDisable(GL_STENCIL_TEST);
}

void SpritePass::DrawParticles(const View& view) {
    glDisable(GL_CULL_FACE);
    glDepthMask(false);
    BlendPremultiplied();
    sprite.Use();
    sprite.Set("viewProjection", view.viewProjection);
    // Particle colours are taken as already multiplied by their alpha.
    sprite.Set("straightAlpha", 0.0f);
    for (const SpriteBatch& batch : view.particles) {
        resources.BindFlat(batch.texture);
        resources.Submit(batch.vertices);
    }
}

void SpritePass::DrawOverlay(const Painter& painter) {
    if (painter.Batches().empty()) return;
    const Vec2 size = painter.Size();
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    BlendPremultiplied();
    sprite.Use();
    // The origin is at the bottom left and y points up, in the painter's own units.
    sprite.Set("viewProjection", glm::ortho(0.0f, size.x, 0.0f, size.y));
    sprite.Set("straightAlpha", 1.0f);

    // The index buffer's binding belongs to the vertex array, so the layout is bound before the
    // buffers are filled.
    glBindVertexArray(overlayLayout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, overlayIndices, painter.Indices());
    Fill(GL_ARRAY_BUFFER, overlayVertices, painter.Vertices());
    // Two floats feed a vec4 here; OpenGL fills in z = 0 and w = 1.
    Attribute(0, 2, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, uv));
    Attribute(2, 4, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, color));
    Attribute(kOnCoverage, 1, GL_FLOAT, sizeof(PaintVertex), offsetof(PaintVertex, onCoverage));
    for (const Painter::Batch& batch : painter.Batches()) {
        // A batch without a clip gets the whole area, or it would inherit the one before it.
        ClipTo(batch.clip.value_or(Rect{{0, 0}, size}));
        resources.BindFlat(batch.coverage, 1);
        resources.BindFlat(batch.texture);
        // The offset is in bytes: a first index of 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
        resources.Count(batch.indexCount / 3);
    }
}

}
