/*
 * Boils a shadow map down to a small texture that holds the nearest and farthest depth round each
 * tile, so that a shader can settle many pixels with one read. `Summarize` draws one triangle over
 * the whole target, and the fragment shader scans a tile and its apron for each texel. It has to
 * run again whenever the map is redrawn, and before `Bind` is of use.
 */
#include "engine/render/gl/shadow_tiles.h"

#include <fmt/format.h>

namespace engine::inline render::gl {
namespace {

// The corners (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the whole screen without
// a vertex buffer.
constexpr std::string_view kVertex = R"(
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Each range is kept as two 16-bit depths, which is what the map holds, in the four bytes of a texel: rounded
// outwards, so that a pixel is only ever settled by a range that holds all its taps.
constexpr std::string_view kFragment = R"(
uniform highp sampler2D depthMap;
out vec4 pixel;
void main() {
    ivec2 first = ivec2(gl_FragCoord.xy) * TILE - APRON;
    ivec2 last = textureSize(depthMap, 0) - 1;
    float nearest = 1.0, farthest = 0.0;
    for (int y = 0; y < TILE + 2 * APRON; ++y) {
        for (int x = 0; x < TILE + 2 * APRON; ++x) {
            float depth = texelFetch(depthMap, clamp(first + ivec2(x, y), ivec2(0), last), 0).r;
            nearest = min(nearest, depth);
            farthest = max(farthest, depth);
        }
    }
    vec2 range = clamp(vec2(floor(nearest * 65535.0), ceil(farthest * 65535.0)), 0.0, 65535.0);
    vec2 high = floor(range / 256.0);
    pixel = vec4(high.x, range.x - high.x * 256.0, high.y, range.y - high.y * 256.0) / 255.0;
}
)";

}

ShadowTiles::ShadowTiles()
    : program(fmt::format("#define TILE {}\n#define APRON {}\n", kSide, kApron), kVertex, kFragment, {"depthMap"}) {
    glSamplerParameteri(raw, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(raw, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The map has comparison switched on, but here its plain depths are wanted; the sampler
    // overrides that without touching the texture.
    glSamplerParameteri(raw, GL_TEXTURE_COMPARE_MODE, GL_NONE);
}

void ShadowTiles::Summarize(GLuint depth, int mapSide) {
    const int tiles = mapSide / kSide;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (std::exchange(side, tiles) != tiles) {
        glBindTexture(GL_TEXTURE_2D, ranges);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            // A depth is split over two bytes, so blending neighbouring texels would give
            // meaningless values.
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        }
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        }
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, ranges, 0);
    }
    for (const GLenum unwanted : {GL_SCISSOR_TEST, GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(unwanted);
    glViewport(0, 0, side, side);
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, depth);
    glBindSampler(0, raw);
    // An empty vertex array keeps attributes set up elsewhere out of this draw.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Left bound, the sampler would override the settings of whatever texture uses unit 0 next.
    glBindSampler(0, 0);
}

void ShadowTiles::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, 0);
    glBindTexture(GL_TEXTURE_2D, ranges);
}

}
