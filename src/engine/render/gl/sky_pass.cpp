/*
 * Builds a dome of triangles once and paints it behind what has been drawn. The constructor makes
 * the vertices and the cloud texture, and Draw passes the atmosphere and the time as uniforms and
 * submits those same vertices. Culling, blending and depth writes stay off afterwards, so a later
 * pass has to set what it needs.
 */
#include "engine/render/gl/sky_pass.h"

#include "engine/render/clouds.h"
#include "engine/render/gl/clip.h"

namespace engine::inline render::gl {
namespace {

constexpr std::string_view kCommon = R"(
VARYING vec3 direction;
VARYING vec3 gradient;
VARYING vec2 uv;
)";

// A w of 0 drops the camera's movement, so the dome stays centred on the eye. Depth becomes
// 0.999999, just short of the far plane.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 inUv;
uniform mat4 viewProjection;
uniform vec3 zenith, horizon;
uniform float drift;
void main() {
    gl_Position = (viewProjection * vec4(position, 0.0)).xyww * vec4(1.0, 1.0, 0.999999, 1.0);
    direction = position;
    float low = 1.0 - max(position.y, 0.0);
    gradient = mix(zenith, horizon, low * low * low * low);
    uv = inUv + vec2(drift, 0.0);
}
)";

constexpr std::string_view kFragment = R"(
uniform sampler2D clouds;
uniform vec4 cloudColor, sun;
out vec4 pixel;
void main() {
    float offSun = 1.0 - dot(normalize(direction), sun.xyz);
    float glow = max(smoothstep(0.0014, 0.0011, offSun), 0.012 / (0.016 + offSun)) * sun.w;
    vec4 cloud = textureLod(clouds, vec2(uv.x, clamp(uv.y, 0.01, 0.99)), 0.0) * cloudColor;
    pixel = vec4(mix(gradient, vec3(1.0, 0.97, 0.84), glow) * (1.0 - cloud.a) + cloud.rgb, 1.0);
}
)";

constexpr int kMeridians = 24;
// The gradient is worked out at the vertices, so the bands are narrow near the horizon, where its
// fourth power changes fastest.
constexpr float kParallels[] = {-90, 0, 3, 7, 12, 18, 26, 35, 45, 65, 90};
/// The strip of clouds goes twice round, and this high.
constexpr float kCloudTop = 45;
constexpr float kDriftPerSecond = 0.001f;

// Meridian 24 gets u = 2 rather than 0 again; otherwise the last column would run the clouds
// backwards. Elevation 0 gives v = 1 and 45 gives 0, and the fragment shader clamps what lies
// beyond.
SpriteVertex DomeVertex(int meridian, int parallel) {
    const float round = static_cast<float>(meridian) / kMeridians;
    const float elevation = kParallels[parallel];
    return {FromEuler({-elevation, round * 360, 0}) * kForward, {round * 2, 1 - elevation / kCloudTop}};
}

}

SkyPass::SkyPass(Resources& resources)
    : resources(resources),
      program(kCommon, kVertex, kFragment),
      clouds(PaintClouds(), {.mipmaps = false, .keepsPixels = false}) {
    for (int parallel = 0; parallel + 1 < std::ssize(kParallels); ++parallel) {
        for (int meridian = 0; meridian < kMeridians; ++meridian) {
            for (const int corner : {0, 1, 2, 2, 1, 3}) {
                dome.push_back(DomeVertex(meridian + corner % 2, parallel + corner / 2));
            }
        }
    }
}

void SkyPass::Draw(const View& view) {
    const Atmosphere& air = view.air;
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(false);
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("zenith", Vec3(air.zenith.ToVec4()));
    program.Set("horizon", Vec3(air.horizon.ToVec4()));
    program.Set("drift", view.time * kDriftPerSecond);
    // Scales colour and alpha together, as the shader adds cloud colour that is already multiplied
    // by its alpha.
    program.Set("cloudColor", air.cloudColor.WithAlpha(1).ToVec4() * air.clouds);
    program.Set("sun", Vec4(Normalized(air.sunDirection), air.sunLight == Vec3(0) ? 0 : 1));
    resources.Bind(0, &clouds);
    // Indoors it shows only through the windows, and covers the rest in vain.
    const Clip clip;
    if (clip.To(view.skyWindow)) resources.Submit(dome);
}

}
