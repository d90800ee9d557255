/*
 * Smooths edges by redrawing them over a copy of the picture that is already on the screen. The
 * first `Draw` sets up two samplers and builds the shader; each one then covers the screen with a
 * single triangle and binds the same texture twice, to be read exactly and filtered. The shader
 * throws away pixels with too little contrast, where the copy stays as it was, and elsewhere reads
 * the picture a little way across the edge. `Device::DrawOverlay` must therefore copy the world
 * first, and paints the overlays after.
 */
#include "engine/render/gl/edge_pass.h"

namespace engine::inline render::gl {
namespace {

constexpr std::string_view kCommon = R"(
VARYING vec2 uv;
)";

/// One triangle that covers the screen.
constexpr std::string_view kVertex = R"(
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr std::string_view kFragment = R"(
// The same picture twice: as it is, and read between its pixels.
uniform sampler2D picture, filtered;
uniform vec2 texel;
out vec4 pixel;

// Below this difference between the brightest and the darkest of a pixel and its four neighbours nothing is smoothed,
// nor below this share of the brightest: steps in the dark show less.
const float kLeastContrast = 0.04;
const float kLeastShare = 0.1;
// How far each step of the walk along an edge goes, in pixels. Short steps near the pixel find short stairs exactly;
// long ones further off let a nearly level edge be followed far.
const float kStrides[6] = float[](1.0, 1.5, 2.0, 2.0, 4.0, 8.0);
// How much a pixel that stands out from all round it, as a thin line does, is blended with its neighbours at most.
const float kMostLoneBlend = 0.6;

// Brightness, and two scales of hue: warm to cool, and green to purple. An orange cat on a teal rug is as bright as
// the rug, and only the first of the hues tells them apart.
const mat3 kScales = mat3(0.299, 0.5, -0.25, 0.587, 0.0, 0.5, 0.114, -0.5, -0.25);
// Hue counts for a little less than brightness, which the eye follows most.
const vec3 kScaleWeights = vec3(1.0, 0.8, 0.8);

// The scale on which edges are found and followed for this pixel: the one on which its neighbourhood differs most.
vec3 scale;

float Brightness(vec3 colour) {
    return dot(colour, scale);
}

float At(vec2 place) {
    return Brightness(textureLod(filtered, place, 0.0).rgb);
}

void main() {
    vec4 centre = textureLod(picture, uv, 0.0);
    pixel = centre;
    vec3 mAll = kScales * centre.rgb;
    vec3 nAll = kScales * textureLodOffset(picture, uv, 0.0, ivec2(0, 1)).rgb;
    vec3 sAll = kScales * textureLodOffset(picture, uv, 0.0, ivec2(0, -1)).rgb;
    vec3 eAll = kScales * textureLodOffset(picture, uv, 0.0, ivec2(1, 0)).rgb;
    vec3 wAll = kScales * textureLodOffset(picture, uv, 0.0, ivec2(-1, 0)).rgb;
    vec3 lowest = min(mAll, min(min(nAll, sAll), min(eAll, wAll)));
    vec3 highest = max(mAll, max(max(nAll, sAll), max(eAll, wAll)));
    vec3 ranges = (highest - lowest) * kScaleWeights;
    int which = ranges.x >= max(ranges.y, ranges.z) ? 0 : (ranges.y >= ranges.z ? 1 : 2);
    scale = vec3(kScales[0][which], kScales[1][which], kScales[2][which]);
    float m = mAll[which], n = nAll[which], s = sAll[which], e = eAll[which], w = wAll[which];
    float contrast = highest[which] - lowest[which];
    bool edge = contrast >= max(kLeastContrast, highest.x * kLeastShare);

    // The picture is on the screen already, and what is not on an edge is left as it is. This renderer stops shading
    // a block of pixels once all of them are thrown away, where it would follow both ways of a branch.
    if (!edge) discard;

    float ne = Brightness(textureLodOffset(picture, uv, 0.0, ivec2(1, 1)).rgb);
    float nw = Brightness(textureLodOffset(picture, uv, 0.0, ivec2(-1, 1)).rgb);
    float se = Brightness(textureLodOffset(picture, uv, 0.0, ivec2(1, -1)).rgb);
    float sw = Brightness(textureLodOffset(picture, uv, 0.0, ivec2(-1, -1)).rgb);

    // An edge that runs along the rows changes the brightness from row to row, and one that runs up the
    // columns from column to column; the rows above and below, or the columns beside, vote too.
    float acrossRows = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float acrossColumns = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool alongRows = acrossRows >= acrossColumns;

    // The edge lies on the side where the brightness changes the more.
    float lower = alongRows ? s : w;
    float upper = alongRows ? n : e;
    bool towardsUpper = abs(upper - m) >= abs(lower - m);
    float beyond = towardsUpper ? upper : lower;
    vec2 across = (alongRows ? vec2(0.0, texel.y) : vec2(texel.x, 0.0)) * (towardsUpper ? 1.0 : -1.0);
    vec2 along = alongRows ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);

    // Half way across, a filtered read gives the mean of the two sides. Walking along the edge, that mean holds
    // until the edge steps a row or a column, to one side or the other.
    vec2 onEdge = uv + across * 0.5;
    float mean = (m + beyond) * 0.5;
    float enough = abs(beyond - m) * 0.25;
    vec2 back = onEdge, ahead = onEdge;
    float backChange = 0.0, aheadChange = 0.0;
    bool backFound = false, aheadFound = false;
    for (int step = 0; step < kStrides.length(); ++step) {
        if (!backFound) {
            back -= along * kStrides[step];
            backChange = At(back) - mean;
            backFound = abs(backChange) >= enough;
        }
        if (!aheadFound) {
            ahead += along * kStrides[step];
            aheadChange = At(ahead) - mean;
            aheadFound = abs(aheadChange) >= enough;
        }
        if (backFound && aheadFound) break;
    }

    // In pixels, from this pixel to where the edge steps either way.
    float toBack = alongRows ? (uv.x - back.x) / texel.x : (uv.y - back.y) / texel.y;
    float toAhead = alongRows ? (ahead.x - uv.x) / texel.x : (ahead.y - uv.y) / texel.y;
    bool backNearer = toBack < toAhead;
    float nearerChange = backNearer ? backChange : aheadChange;
    // The true edge crosses from one row to the next half way along the stair. On the half where it lies on
    // this pixel's far side the pixel is all its own colour; on the other it is partly covered by the
    // neighbour's, which is where the nearer end steps the other way from this pixel.
    bool covered = (nearerChange < 0.0) != (m - mean < 0.0);
    float blend = covered ? 0.5 - min(toBack, toAhead) / (toBack + toAhead) : 0.0;

    // A thin line or a lone pixel has no stair to follow: it is blended by how much it stands out.
    float around = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float standsOut = clamp(abs(around - m) / contrast, 0.0, 1.0);
    standsOut = standsOut * standsOut * (3.0 - 2.0 * standsOut);
    blend = max(blend, standsOut * standsOut * kMostLoneBlend);

    pixel = textureLod(filtered, uv + across * blend, 0.0);
}
)";

}

// The size must be the screen's own, so that a pixel of the picture lands on its own pixel of the
// screen: `Device` calls this only when the world is drawn at that size. The state set here is not
// put back.
void EdgePass::Draw(GLuint picture, Int2 size) {
    // Built at the first use, so a device that never smooths edges does not compile it. The
    // settings stay with the samplers and need making only once.
    if (!program) {
        for (const GLuint sampler : {GLuint(nearest), GLuint(linear)}) {
            const GLint filter = sampler == nearest ? GL_NEAREST : GL_LINEAR;
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
            // Reads past the border repeat the border's pixels, so the picture's own rim makes no
            // false edge.
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        // The names are in the order of the texture units bound below: the exact read on 0, the
        // filtered one on 1.
        program.emplace(kCommon, kVertex, kFragment, std::initializer_list{"picture", "filtered"});
    }
    glViewport(0, 0, size.x, size.y);
    // Passes drawn earlier may have left any of these on, and they could cut away the triangle or
    // mix its colour with the screen's a second time.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(false);
    program->Use();
    // The step in `uv` from one pixel to the next: for 1280 by 720 it is 1/1280 across and 1/720
    // up.
    program->Set("texel", Vec2(1.0f / Vec2(size)));
    for (const GLuint unit : {0, 1}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        // A bound sampler overrides the texture's own filter, which lets one texture be read in
        // two ways at once.
        glBindSampler(unit, unit == 0 ? nearest : linear);
        glBindTexture(GL_TEXTURE_2D, picture);
    }
    // The corners come from `gl_VertexID`, as (-1, -1), (3, -1) and (-1, 3), so the vertex array
    // feeds the shader nothing, but a core profile still wants one bound. What lies beyond the
    // screen is clipped, and `uv` runs from 0 to 1 over the rest.
    glBindVertexArray(none);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}
