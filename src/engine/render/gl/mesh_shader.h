/*
 * Holds the GLSL for lit meshes, which `MeshPass::ProgramFor` builds for each variant it meets,
 * with `#define` switches put before the shared text. The vertex stage places a vertex, lights it
 * without and with the sun, and turns both results into screen gamma. The fragment stage finds how
 * much sun gets past the shadow maps, adds that share to the shaded colour, and works in texture,
 * shine or water, tone and fog. Since the sun's part travels as a difference, the two stages must
 * agree on what `shade` and `sunny` hold.
 */
#pragma once

#include <string_view>

// A processor with no graphics card must keep up, so all that can be is done for each vertex, and pixels are worked
// out in the screen's own gamma: a vertex hands on its colour in shade and in sun, and a pixel only blends the two.
namespace engine::inline render::gl {

// `MeshPass::Begin` uploads `SceneBlock` byte for byte, so a member moved, added or resized here
// must change there too. Both stages need the same varyings under the same switches, which is why
// they are declared once, and one that a variant does not use is left out. `eye.w` is in pixels of
// the canvas: with the world drawn at half size, `canvasScale` is 0.5 and a pixel spans twice the
// metres. `fogRamp` holds a rate and an offset, both zero without fog. `color` arrives linear,
// while `shade` and `sunny` carry screen gamma.
inline constexpr std::string_view kMeshCommon = R"(
layout(std140) uniform Scene {
    mat4 viewProjection;
    mat4 toStillShadow;
    mat4 toMovingShadow;
    vec4 eye;           // w: metres to a pixel at a distance of one
    vec4 sunDirection;  // w: how far to step off a surface before asking for its shadow
    vec4 sunLight;      // w: half a texel of the still shadow map
    vec4 skyLight;      // w: time
    vec4 groundLight;
    vec4 keyLight;
    vec4 keyDirection;
    vec4 fogColor;
    vec4 fogRamp;
    vec4 skyColor;
    vec4 lampPlaces[4]; // w: one over the range squared
    vec4 lampLights[4];
};
uniform vec4 color;
uniform vec4 finish;    // gloss, rim, least width in pixels, unlit

VARYING vec4 shade;     // a: opacity
VARYING vec4 sunny;     // what the sun adds; a: fog
#if TEXTURED
VARYING vec2 uv;
#endif
#if SHADOW_TAPS > 0
VARYING vec3 stillShadow;
#endif
#if MOVING_SHADOW
VARYING vec3 movingShadow;
#endif
#if GLOSSY || WATER
VARYING vec3 normal;
VARYING vec3 toEye;
#endif
)";

// `rows` holds the rows of the world matrix and fills locations 5 to 7, so `tint` starts at 8.
// Cofactors keep normals right under uneven scaling, and the determinant's sign turns them back
// when the matrix mirrors. With a least width of 1, an `eye.w` of 0.001 and a distance of 4, a
// strand widens by 0.002 - 0.0007 = 0.0013, and its opacity falls to sqrt(0.0007 / 0.002), about
// 0.59. Baked light is stored as a root at half scale: 0.5 gives 0.5 * 0.5 * 4 = 1. Fully unlit
// paint gets no sun, as `sunny.rgb` becomes zero.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec3 inNormal;
layout(location = 4) in vec4 inLight;  // a: whether it is baked
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec3 tint;
uniform vec3 emission;
// Which of the scene's lamps reach what is drawn, and how many: a vertex pays for each lamp that it asks about.
uniform ivec4 lampsHere;
uniform int lampCount;

const float kWhiskerRadius = 0.0007;

vec3 Lamps(vec3 place, vec3 facing) {
    vec3 sum = vec3(0.0);
    for (int n = 0; n < lampCount; ++n) {
        int i = lampsHere[n];
        vec3 toLamp = lampPlaces[i].xyz - place;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float reach = max(1.0 - squared * lampPlaces[i].w, 0.0);
        sum += lampLights[i].rgb * (reach * reach * reach * max(dot(facing, toLamp) * inversesqrt(squared) * 0.65 + 0.35, 0.0));
    }
    return sum;
}

// The screen's gamma of 2.2, within half a step in 255 up to white, and closer than the tone curve can tell beyond
// it: the power itself costs a software renderer twice as much, and this is worked out for every vertex.
vec3 ToScreen(vec3 linear) {
    vec3 root = sqrt(linear);
    return root * (0.37 + root) / (0.245 + root) * 0.9101;
}

void main() {
    vec3 place = inPosition * rows;
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 facing = normalize(inNormal * cofactors) * sign(dot(x, cofactors[0]));
    vec3 view = eye.xyz - place;

    // A strand thinner than a pixel is widened, and faded to make up for it.
    float widening = max(0.5 * finish.z * eye.w * length(view) - kWhiskerRadius, 0.0);
    gl_Position = viewProjection * vec4(place + facing * widening, 1.0);
    float opacity = color.a * inColor.a * sqrt(kWhiskerRadius / (kWhiskerRadius + widening));

    float key = dot(facing, keyDirection.xyz) * 0.6 + 0.4;
    vec3 around = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5) + keyLight.rgb * max(key, 0.0);
    vec3 light = mix(around * tint, inLight.rgb * inLight.rgb * 4.0, inLight.a) + Lamps(place, facing);
    float edge = 1.0 - abs(dot(facing, normalize(view)));
    light += emission + vec3(1.0, 0.95, 0.9) * tint * (finish.y * edge * edge * edge);
    vec3 sun = sunLight.rgb * smoothstep(0.0, 0.12, dot(facing, sunDirection.xyz)) *
               (0.25 + 0.75 * dot(facing, sunDirection.xyz));

    vec4 offSurface = vec4(place + facing * sunDirection.w, 1.0);
#if SHADOW_TAPS > 0
    stillShadow = (toStillShadow * offSurface).xyz;
#endif
#if MOVING_SHADOW
    movingShadow = (toMovingShadow * vec4(place, 1.0)).xyz;
#endif

    vec3 paint = color.rgb * inColor.rgb * inColor.rgb;
    shade = vec4(ToScreen(paint * mix(light, 1.0 + emission, finish.w)), opacity);
    sunny.rgb = (ToScreen(paint * (light + sun)) - shade.rgb) * (1.0 - finish.w);
    sunny.a = gl_Position.w * fogRamp.x + fogRamp.y;
#if TEXTURED
    uv = inUv;
#endif
#if GLOSSY || WATER
    normal = facing;
    toEye = view;
#endif
}
)";

// `stillTiles` packs the least and greatest depth near a pixel as two bytes each; only a depth
// between them, give or take the margin, needs the four taps. Moving shadows fade out from two
// thirds of the circle's squared radius to its rim. Textures that are not opaque hold colour
// multiplied by alpha, so it is divided out before lighting and multiplied in again at the end;
// the 0.004 avoids dividing by zero. Tone leaves 0.85 alone and brings 1.0 to about 0.956. Fog
// comes after it, so full fog shows exactly `fogColor`. Shine adds to opacity too, so highlights
// show on clear surfaces.
inline constexpr std::string_view kMeshFragment = R"(
uniform sampler2D mainTexture, overlay1, overlay2;
uniform sampler2DShadow stillMap, movingMap;
uniform highp sampler2D stillTiles;
out vec4 pixel;

// Taps are taken in loops that some pixels go round no times: the compiler flattens a branch into taking both ways,
// while a loop ends as soon as none of the pixels worked out together needs another turn.
float Sunshine() {
    float lit = 1.0;
#if SHADOW_TAPS == 1
    lit = texture(stillMap, stillShadow);
#elif SHADOW_TAPS > 1
    // The range of depths round the pixel settles all but the edges of shadows, and what is in shade needs no more.
    vec4 bytes = texture(stillTiles, stillShadow.xy) * 255.0;
    vec2 range = (bytes.xz * 256.0 + bytes.yw) / 65535.0;
    float depth = clamp(stillShadow.z, 0.0, 1.0);
    const float kMargin = 2.0 / 65535.0;
    if (depth > range.y + kMargin) return 0.0;
    float sum = 0.0;
    int taps = depth < range.x - kMargin ? 0 : 4;
    for (int tap = 0; tap < taps; ++tap) {
        vec2 step = vec2(tap < 2 ? sunLight.w : -sunLight.w, (tap & 1) == 0 ? sunLight.w : -sunLight.w);
        sum += texture(stillMap, stillShadow + vec3(step, 0.0));
    }
    lit = taps == 0 ? 1.0 : 0.25 * sum;
#endif
#if MOVING_SHADOW
    vec2 offCentre = movingShadow.xy * 2.0 - 1.0;
    // Beyond the map's circle nothing moving casts a shadow.
    float beyond = min(dot(offCentre, offCentre) * 3.0 - 2.0, 1.0);
#if SHADOW_TAPS > 1
    // Four filtered taps half a texel apart soften the steps of a map that covers metres with few texels.
    const float kApart = 0.5 / float(MOVING_SIDE);
    float moving = 0.0;
    for (int tap = 0, taps = beyond < 1.0 ? 4 : 0; tap < taps; ++tap) {
        vec2 step = vec2(tap < 2 ? kApart : -kApart, (tap & 1) == 0 ? kApart : -kApart);
        moving += texture(movingMap, movingShadow + vec3(step, 0.0));
    }
    moving *= 0.25;
#else
    float moving = texture(movingMap, movingShadow);
#endif
    lit *= max(moving, beyond);
#endif
    return lit;
}

// Straight up to a linear 0.7, and then a soft shoulder that never reaches white.
vec3 Tone(vec3 value) {
    const float kKnee = 0.85;
    vec3 over = max(value - kKnee, 0.0);
    return min(value, kKnee) + over * inversesqrt(1.0 + over * over / ((1.0 - kKnee) * (1.0 - kKnee)));
}

#if WATER
// A sine, near enough, with a period of one.
vec4 Wave(vec4 phase) {
    vec4 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

vec4 Water(vec3 body, float lit) {
    vec3 place = eye.xyz - toEye;
    vec2 at = place.xz + place.y * 0.7;
    float time = skyLight.w;
    vec4 swell = Wave(at.x * vec4(1.1, -0.7, 1.9, 0.4) + at.y * vec4(0.5, 1.3, -1.2, -2.1) + time * vec4(0.21, 0.17, 0.31, 0.26));
    at += (swell.xy + swell.zw * 0.6) * 0.06;
    vec4 ripple = Wave(at.x * vec4(3.7, -1.9, -1.8, 6.1) + at.y * vec4(0.2, 3.1, -3.3, 4.7) + time * vec4(0.23, 0.19, 0.21, -0.6));
    float near = 1.0 / (1.0 + 0.02 * dot(toEye, toEye));
    vec2 slope = (swell.xy * 0.05 + ripple.xy * 0.04 + ripple.zw * 0.035) * near;
    vec3 facing = normalize(normal + vec3(slope.x, 0.0, slope.y));
    vec3 view = normalize(toEye);

    float glancing = 1.0 - abs(dot(facing, view));
    float mirror = glancing * glancing * glancing;
    float net = smoothstep(0.30, 0.06, abs(ripple.x + ripple.y + ripple.z + 0.45 + swell.w * 0.3)) * near;
    float glint = smoothstep(0.9992, 0.9997, dot(facing, normalize(view + sunDirection.xyz))) * 0.8 * lit * min(sunLight.g, 1.0);
    float white = max(net * (0.3 + 0.15 * swell.x), glint);
    vec3 surface = mix(body * (1.0 + 0.04 * swell.y), skyColor.rgb, mirror * 0.55);
    return vec4(mix(surface, vec3(1.15), white), mix(shade.a, 1.0, max(mirror * 0.8, white)));
}
#endif

void main() {
    vec4 paint = vec4(1.0);
#if TEXTURED
    paint = texture(mainTexture, uv);
#if !OPAQUE
    paint.rgb /= max(paint.a, 0.004);
#endif
#endif
    paint.a *= shade.a;
#if OVERLAID
    paint.rgb *= OPAQUE == 1 ? 1.0 : paint.a;
    vec4 over = texture(overlay1, uv);
    paint = paint * (1.0 - over.a) + over;
    over = texture(overlay2, uv);
    paint = paint * (1.0 - over.a) + over;
    paint.rgb /= OPAQUE == 1 ? 1.0 : max(paint.a, 0.004);
#endif
#if CUTOUT
    if (paint.a < 0.5) discard;
#endif

    float lit = Sunshine();
    vec4 result = vec4(paint.rgb * (shade.rgb + sunny.rgb * lit), paint.a);
#if WATER
    result = Water(result.rgb, lit);
#elif GLOSSY
    vec3 mirrored = reflect(-normalize(toEye), normalize(normal));
    vec2 aim = max(vec2(dot(mirrored, keyDirection.xyz), dot(mirrored, sunDirection.xyz)), 0.0);
    aim /= aim + (1.0 - aim) * (6.0 + 40.0 * finish.x);
    vec3 shine = finish.x * (keyLight.rgb * (aim.x * aim.x * 1.3) + sunLight.rgb * (aim.y * aim.y * lit * 0.7));
    result += vec4(shine, shine.g);
#endif

    result.rgb = mix(Tone(result.rgb), fogColor.rgb, clamp(sunny.a, 0.0, 1.0));
#if OPAQUE || CUTOUT
    pixel = vec4(result.rgb, 1.0);
#else
    pixel = vec4(result.rgb, 1.0) * min(result.a, 1.0);
#endif
}
)";

}
