/*
 * Lights meshes in two steps. `Begin` packs what a whole view shares into one uniform block, binds
 * the shadow maps and keeps the lamps and switches; `Draw` then hands a list to `Resources`, with
 * `Prepare` as the callback that sets the state for a draw. `Prepare` boils the material down to a
 * `Variant`, for which `ProgramFor` finds or builds a shader. `Begin` must come first for each
 * view, since the draws rely on what it kept.
 */
#include "engine/render/gl/mesh_pass.h"

#include <fmt/format.h>

#include "engine/render/gl/mesh_shader.h"
#include "engine/render/material.h"

namespace engine::inline render::gl {
namespace {

// These are texture unit numbers, and their order must match the sampler names in `ProgramFor`.
enum Unit { kMainTexture, kOverlay1, kOverlay2, kStillMap, kMovingMap, kStillTiles };

/// The shader's `Scene` block, field for field.
struct SceneBlock {
    // Only `Mat4` and `Vec4` are used, because std140 packs them just as C++ does here; a lone
    // float among them would shift what follows. Small values ride in spare fourth numbers
    // instead.
    Mat4 viewProjection;
    Mat4 toStillShadow;
    Mat4 toMovingShadow;
    Vec4 eye;
    Vec4 sunDirection;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 keyLight;
    Vec4 keyDirection;
    Vec4 fogColor;
    Vec4 fogRamp;
    Vec4 skyColor;
    Vec4 lampPlaces[View::kMostLamps];
    Vec4 lampLights[View::kMostLamps];
};

/// As the camera sees it.
constexpr Vec3 kKeyDirection{0.42f, 0.62f, -0.66f};
constexpr float kShadowOffsetInTexels = 1.6f;
/// Fainter highlights are not worth lighting each pixel for.
constexpr float kFaintestGloss = 0.22f;

/// Which of the scene's lamps reach what a draw draws, and how many: a lamp lights nothing beyond its range.
struct LampsHere {
    static_assert(View::kMostLamps == 4, "the shader takes the lamps that reach a draw in one ivec4");
    glm::ivec4 which{0};
    int count = 0;

    LampsHere(std::span<const LampLight> lamps, const render::Draw& draw) {
        const bool anywhere = ReachesOutOfItsBox(draw);
        for (size_t i = 0; i < lamps.size(); ++i) {
            // The box's closest point decides: for a lamp at x = 5 with a range of 2 and a box
            // that ends at x = 4, level with it, the distance is 1 and the lamp counts.
            const Vec3 nearest = glm::clamp(lamps[i].position, draw.bounds.min, draw.bounds.max);
            if (anywhere || glm::distance(nearest, lamps[i].position) < lamps[i].range) {
                which[count++] = static_cast<int>(i);
            }
        }
    }
};

}

void MeshPass::Begin(const View& view, const Quality& quality, float canvasScale, const ShadowMap* still,
                     const ShadowMap* moving) {
    const Atmosphere& air = view.air;
    // The shader's fog is depth * rate - start * rate: from 10 to 60 the rate is 0.02, and a depth
    // of 35 gives 0.7 - 0.2 = 0.5. The floor of 0.01 keeps the rate finite where both ends meet.
    const float fogRate = air.fog ? 1 / std::max(air.fogEnd - air.fogStart, 0.01f) : 0;
    SceneBlock block{
        .viewProjection = view.viewProjection,
        .toStillShadow = still ? still->FromWorld() : Mat4(1),
        .toMovingShadow = moving ? moving->FromWorld() : Mat4(1),
        .eye = {Vec3(view.eye[3]), view.pixelSize / canvasScale},
        .sunDirection = {Normalized(air.sunDirection), still ? still->TexelSize() * kShadowOffsetInTexels : 0},
        .sunLight = {air.sunLight, still ? 0.6f / still->Side() : 0},
        .skyLight = {air.skyLight, view.time},
        .groundLight = {air.groundLight, 0},
        .keyLight = {air.keyLight, 0},
        .keyDirection = view.eye * Vec4(kKeyDirection, 0),
        .fogColor = air.fogColor.ToVec4(),
        .fogRamp = {fogRate, -air.fogStart * fogRate, 0, 0},
        .skyColor = air.horizon.ToVec4(),
    };
    for (size_t i = 0; i < view.lamps.size(); ++i) {
        const LampLight& lamp = view.lamps[i];
        block.lampPlaces[i] = {lamp.position, 1 / (lamp.range * lamp.range)};
        block.lampLights[i] = {lamp.light, 0};
    }
    // Kept in the block's order, because `LampsHere` hands the shader indices into it.
    lamps = view.lamps;
    Fill(GL_UNIFORM_BUFFER, scene, std::span(&block, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, scene);

    if (still) {
        still->Bind(kStillMap);
        still->BindTiles(kStillTiles);
    }
    if (moving) moving->Bind(kMovingMap);
    highlights = quality.highlights;
    movingShadow = moving != nullptr;
    shadowTaps = still ? quality.shadowTaps : 0;
    // Each program holds a megabyte of compiled code, and those of another quality are not used again soon.
    std::erase_if(programs, [&](const auto& entry) {
        // Programs with no taps do not depend on the quality's number of them, so they stay.
        const int taps = entry.first.shadowTaps;
        return taps != 0 && taps != quality.shadowTaps;
    });
}

void MeshPass::Draw(const DrawList& list) {
    resources.Submit(list, [this](const render::Draw& draw) { Prepare(draw); });
}

void MeshPass::Prepare(const render::Draw& draw) {
    const Material& material = *draw.material;
    const bool solid = !material.IsTranslucent();
    // The overlays are read at `uv`, which the shader declares only when TEXTURED is on, so having
    // one switches that on too.
    const bool overlaid = material.blendTex1 || material.blendTex2;
    const Variant variant{
        .textured = material.texture || overlaid,
        .overlaid = overlaid,
        .opaque = solid && material.blend != Material::Blend::Cutout,
        .cutout = solid && material.blend == Material::Blend::Cutout,
        .glossy = highlights && material.gloss >= kFaintestGloss && !material.water,
        .water = material.water,
        .movingShadow = movingShadow && draw.isStatic,
        .shadowTaps = shadowTaps,
    };
    const Program& program = ProgramFor(variant);
    program.Use();
    program.Set("color", Vec4(material.color.Linear(), material.color.a));
    program.Set("emission", material.emission);
    program.Set("finish", Vec4(material.gloss, material.rim, material.minWidth, material.unlit));
    const LampsHere here(lamps, draw);
    program.Set("lampsHere", here.which);
    program.Set("lampCount", here.count);
    if (variant.textured) resources.Bind(kMainTexture, material.texture.Get());
    if (overlaid) {
        // The shader reads both overlays once either is there, so the absent one gets a texture of
        // a single pixel.
        resources.Bind(kOverlay1, material.blendTex1 ? material.blendTex1.Get() : &noOverlay);
        resources.Bind(kOverlay2, material.blendTex2 ? material.blendTex2.Get() : &noOverlay);
    }

    Switch(GL_CULL_FACE, !material.twoSided && !material.water);
    Switch(GL_BLEND, !solid);
    // The shader has already multiplied the colour by its opacity: 0.8 at 0.25 arrives as 0.2, and
    // over 0.4 it gives 0.2 + 0.4 * 0.75 = 0.5, or 0.6 when additive.
    glBlendFunc(GL_ONE, material.blend == Material::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // Translucent surfaces write no depth, so they do not hide what is drawn behind them later.
    // `Device::Clear` turns writing on again, without which the depth would not be cleared.
    glDepthMask(solid);
}

const Program& MeshPass::ProgramFor(const Variant& variant) {
    if (const auto found = programs.find(variant); found != programs.end()) return found->second;
    // `{:d}` writes a flag as 0 or 1, which `#if` can test; the plain form would write true or
    // false.
    const std::string prelude = fmt::format(
        "#define TEXTURED {:d}\n#define OVERLAID {:d}\n#define OPAQUE {:d}\n#define CUTOUT {:d}\n#define GLOSSY {:d}\n"
        "#define WATER {:d}\n#define MOVING_SHADOW {:d}\n#define SHADOW_TAPS {}\n#define MOVING_SIDE {}\n{}",
        variant.textured, variant.overlaid, variant.opaque, variant.cutout, variant.glossy, variant.water,
        variant.movingShadow, variant.shadowTaps, View::kMovingShadowSide, kMeshCommon);
    const auto samplers = {"mainTexture", "overlay1", "overlay2", "stillMap", "movingMap", "stillTiles"};
    // Entries of a map do not move when others are added, so the reference holds until `Begin`
    // erases its entry.
    return programs.try_emplace(variant, prelude, kMeshVertex, kMeshFragment, samplers).first->second;
}

}
