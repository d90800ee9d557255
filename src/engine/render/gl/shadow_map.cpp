/*
 * Draws the casters of a job into a depth texture as seen from the sun, which shaders then compare
 * against to find what is lit. `Draw` must run before the map is bound for use: it makes the
 * storage, fills it and sets the matrix that `FromWorld` and `TexelSize` rely on. A tiled map has
 * its tiles summarized right after.
 */
#include "engine/render/gl/shadow_map.h"

namespace engine::inline render::gl {
namespace {

// Locations 0 and 5 match `kPosition` and `kRow0` in resources.cpp, the matrix taking 5 to 7. Each
// of its columns holds a row of the transform, hence the vector on the left.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 5) in mat3x4 rows;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(position * rows, 1.0); }
)";

}

ShadowMap::ShadowMap(bool tiled) : program("", kVertex, "void main() {}") {
    if (tiled) tiles.emplace();
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::Draw(const ShadowJob& job, int wantedSide, Resources& resources) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Storage is made again only when the side changes.
    if (std::exchange(side, wantedSide) != wantedSide) {
        glBindTexture(GL_TEXTURE_2D, depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, side, side, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }
    // Halves and then shifts clip coordinates, so -1 becomes 0 and 1 stays 1.
    fromWorld = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * job.viewProjection;

    // Clearing obeys the scissor and the depth mask, so both are reset first, or the rim would
    // keep old depths.
    for (const GLenum unwanted : {GL_SCISSOR_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(unwanted);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, so that whatever lies beyond the map is in the sun.
    glViewport(0, 0, side, side);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, side - 2, side - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes depths away from the sun, lest surfaces shadow themselves.
    glPolygonOffset(1.5f, 2);
    program.Use();
    program.Set("viewProjection", job.viewProjection);
    resources.Submit(job.casters, [](const render::Draw&) {});
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (tiles) tiles->Summarize(depth, side);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, 0);
    glBindTexture(GL_TEXTURE_2D, depth);
}

float ShadowMap::TexelSize() const {
    const Mat3 rows = glm::transpose(Mat3(fromWorld));
    // A row's length is the share of the map one metre spans: 0.01 over 1000 texels makes 0.1
    // metres. The shorter row gives the larger texel.
    return 1 / (std::min(glm::length(rows[0]), glm::length(rows[1])) * static_cast<float>(std::max(side, 1)));
}

}
