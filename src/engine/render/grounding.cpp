/*
 * Finds the floor beneath a renderer and lays soft shade on it. `FindFooting` probes the grounds
 * it is given and keeps the highest hit and a smoothed tint in the renderer's `footing`.
 * `AddContactShadows` reads that floor, so it has to run afterwards, and adds nothing if there is
 * none. Shapes become ellipses in `Outline`, and `Lay` turns each into two triangles that follow
 * the floor's slope.
 */
#include "engine/render/grounding.h"

#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine::inline render {
namespace {

constexpr float kNarrowestGround = 0.3f;
constexpr float kUpright = 0.995f;
/// What lies still looks for its floor again this often, in case that has gone.
constexpr double kProbeSeconds = 0.5;
/// A thing that sways in place keeps the floor that it found, rather than looking again every frame.
constexpr float kProbeTolerance = 0.01f;
constexpr float kTintRate = 8;
/// How much of the floor's shade a thing takes on, and the limits of that.
constexpr float kTintStrength = 0.45f;
constexpr float kDarkestTint = 0.6f;
constexpr float kBrightestTint = 1.12f;
constexpr float kFaintestShadow = 0.04f;
constexpr float kRestingDarkness = 0.85f;
constexpr float kFootMargin = 0.035f;

/// An ellipse of shade, by its two half axes along the ground.
struct Blot {
    Vec3 centre;
    Vec2 major;
    Vec2 minor;
    float darkness;
};

// Takes the highest opaque hit within one renderer. The box reaches from `point` down without end,
// so a ground that lies wholly above or to one side is dropped before its surfaces are searched.
std::optional<FloorPoint> FloorBelow(const MeshRenderer& ground, Vec3 point) {
    if (!ground.WorldBounds().Overlaps({{point.x, -kInfinity, point.z}, point})) return {};
    const Object& object = ground.Owner();
    const Vec3 local = object.ToLocal(point);
    const Mesh& mesh = *ground.GetMesh();
    std::optional<FloorPoint> highest;
    for (size_t index = 0; index < mesh.surfaces.size(); ++index) {
        if (mesh.materials[index].IsTranslucent()) continue;
        const auto floor = mesh.surfaces[index].FloorBelow(local);
        if (floor && (!highest || floor->position.y > highest->position.y)) highest = floor;
    }
    if (!highest) return {};
    // Dividing by the scale, not multiplying, keeps the normal square to a surface that is
    // stretched unevenly. Anything steeper than 60 degrees is no floor, which also keeps the
    // divisor in `Lay` at 0.5 or more.
    const Vec3 normal = Normalized(object.Rotation() * (highest->normal / object.Scale()));
    if (normal.y < 0.5f) return {};
    return FloorPoint{object.ToWorld(highest->position), normal, highest->light};
}

Vec3 TintOf(const std::optional<FloorPoint>& floor, const Atmosphere& air) {
    if (!floor || !floor->light) return Vec3(1);
    // The small term keeps the division finite in a scene without light. A floor at half the open
    // light gives 1 - 0.5 * 0.45 = 0.775; a black one would give 0.55 and is held at 0.6.
    const Vec3 open = air.skyLight + air.keyLight * 0.6f + 1e-3f;
    return glm::clamp(glm::mix(Vec3(1), *floor->light / open, kTintStrength), kDarkestTint, kBrightestTint);
}

/// The outline from above of the ellipsoid that fits a box, `grow` times as wide and then `margin` wider.
Blot Outline(const Bounds& box, const Mat4& world, float grow, float margin) {
    // Sums the box's half axes, flattened to the ground, into a matrix whose product with a
    // direction on both sides is the squared half width that way. Its eigenvectors are the
    // ellipse's axes, hence the halved angle below.
    glm::mat2 spread(0);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 half = Vec2(world[axis].x, world[axis].z) * box.Size()[axis] / 2.0f;
        spread += glm::outerProduct(half, half);
    }
    const float angle = std::atan2(2 * spread[0][1], spread[0][0] - spread[1][1]) / 2;
    const auto reach = [&](Vec2 way) {
        return way * (std::sqrt(std::max(glm::dot(way, spread * way), 0.0f)) * grow + margin);
    };
    // Darkness stays 0 here, and `Lay` drops such a blot, so each caller has to set it.
    return {TransformPoint(world, box.Center()), reach({std::cos(angle), std::sin(angle)}),
            reach({-std::sin(angle), std::cos(angle)})};
}

void Lay(const Blot& blot, const FloorPoint& floor, const Atmosphere& air, std::vector<SpriteVertex>& shadows) {
    if (blot.darkness < kFaintestShadow) return;
    const Vec3 darkest = Vec3(Color::FromLinear(air.shadowTint).ToVec4());
    const auto taken = Bitmap::ToPixel(Color::FromVec4(Vec4((1.0f - darkest) * blot.darkness, 1)));
    constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {-1, 1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const Vec2& corner : kCorners) {
        const Vec2 at = Vec2(blot.centre.x, blot.centre.z) + blot.major * corner.x + blot.minor * corner.y;
        Vec3 point(at.x, floor.position.y, at.y);
        // Slides the corner straight up or down onto the floor's plane. With a normal of (0.6,
        // 0.8, 0), a corner 0.4 along x drops by 0.24 / 0.8 = 0.3.
        point.y -= glm::dot(point - floor.position, floor.normal) / floor.normal.y;
        shadows.push_back({point, corner, taken});
    }
}

void AddCreatureShadows(const SkinnedMeshRenderer& creature, const Bounds& bounds, const Atmosphere& air,
                        std::vector<SpriteVertex>& shadows) {
    const FloorPoint& floor = *creature.footing.floor;
    const Mesh& mesh = *creature.GetMesh();
    const float height = std::max(bounds.min.y - floor.position.y, 0.0f);
    const float tallness = bounds.Size().y;
    // The lower body is boxed in the creature's own space, so that its ellipse turns with the
    // creature.
    const Mat4 toLocal = glm::inverse(creature.Owner().Matrix());
    Bounds lowerBody;
    for (size_t index = 0; index < mesh.bones.size(); ++index) {
        if (mesh.bones[index].bounds.IsEmpty()) continue;
        const Mat4 matrix = creature.BoneMatrix(index);
        const Bounds part = mesh.bones[index].bounds.Transformed(matrix);
        if (part.min.y < bounds.min.y + tallness * 0.35f) {
            lowerBody.Add(mesh.bones[index].bounds.Transformed(toLocal * matrix));
        }
        // Full at floor level and gone at 7% of the creature's height: if that is 0.4, a paw 0.014
        // up gets half, a darkness of 0.275.
        const float nearness = 1 - std::abs(part.min.y - floor.position.y) / (tallness * 0.07f);
        if (nearness <= 0) continue;
        Blot touch = Outline(mesh.bones[index].bounds, matrix, 1.7f, 0.004f);
        touch.darkness = nearness * 0.55f;
        Lay(touch, floor, air, shadows);
    }
    if (lowerBody.IsEmpty()) return;
    // It stays plain to see from high up, as that is how a player knows where a jump will land.
    Blot body = Outline(lowerBody, creature.Owner().Matrix(), 1.55f, tallness * 0.14f + height * 0.06f);
    // Fades slowly: 0.72 on the floor, and still about 0.33 from 1 up.
    body.darkness = 0.72f / (1 + height * 1.2f);
    Lay(body, floor, air, shadows);
}

}

bool IsGround(const MeshRenderer& renderer) {
    if (renderer.IsStatic()) return true;
    if (renderer.Owner().Up().y < kUpright || !renderer.GetMesh()->bones.empty()) return false;
    const Vec3 size = renderer.GetMesh()->bounds.Size() * glm::abs(renderer.Owner().Scale());
    return std::min(size.x, size.z) >= kNarrowestGround;
}

void FindFooting(MeshRenderer& renderer, const Bounds& bounds, std::span<MeshRenderer* const> grounds,
                 const Atmosphere& air) {
    MeshRenderer::Footing& footing = renderer.footing;
    const double now = Time().realNow;
    Vec3 probe = bounds.Center();
    // Starts at most 0.105 above the lowest point, so a thing sunk slightly into its floor still
    // finds it, while a surface higher up does not count.
    probe.y = bounds.min.y + std::min(bounds.Size().y / 2, 0.1f) + 0.005f;
    if (glm::distance(probe, footing.probedFrom) > kProbeTolerance || now >= footing.nextProbeAt) {
        footing.probedFrom = probe;
        // Things that were made together do not all come up in the same frame again.
        footing.nextProbeAt = now + kProbeSeconds * (1 + glm::fract(probe.x * 37 + probe.z * 53));
        // Cleared first, so a thing that has left every ground does not keep its old floor.
        footing.floor.reset();
        for (const MeshRenderer* ground : grounds) {
            const auto floor = ground == &renderer ? std::nullopt : FloorBelow(*ground, probe);
            if (floor && (!footing.floor || floor->position.y > footing.floor->position.y)) footing.floor = floor;
        }
    }
    // Runs even when no probe did. The old tint's weight decays with time, so two steps of 0.05 s
    // come out as one of 0.1 s, leaving 45% of it.
    const auto elapsed = static_cast<float>(now - std::exchange(footing.tintedAt, now));
    footing.tint = glm::mix(TintOf(footing.floor, air), footing.tint, std::exp(-elapsed * kTintRate));
}

void AddContactShadows(const MeshRenderer& renderer, const Bounds& bounds, const Atmosphere& air,
                       std::vector<SpriteVertex>& shadows) {
    if (!renderer.footing.floor) return;
    const Mesh& mesh = *renderer.GetMesh();
    const auto* creature = mesh.bones.empty() ? nullptr : dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (creature) return AddCreatureShadows(*creature, bounds, air, shadows);

    const float height = std::max(bounds.min.y - renderer.footing.floor->position.y, 0.0f);
    Blot blot = Outline(mesh.bounds, renderer.Owner().Matrix(), 1.55f, 0.015f + height * 0.4f);
    const float width = glm::length(blot.minor);
    // The margin keeps `width` above zero. A blot 0.3 wide at a height of 0.2 has a nearness of
    // 0.3 / 0.6 = 0.5, and so a quarter of the resting darkness.
    const float nearness = width / (width + height * 1.5f);
    blot.darkness = kRestingDarkness * nearness * nearness;
    if (!mesh.feet.empty() && IsGround(renderer)) {
        for (const Bounds& foot : mesh.feet) {
            Blot touch = Outline(foot, renderer.Owner().Matrix(), 2, kFootMargin);
            touch.darkness = kRestingDarkness * InverseLerp(kFootMargin, 0, height);
            Lay(touch, *renderer.footing.floor, air, shadows);
        }
        // Light gets in beneath what stands on legs.
        blot = {blot.centre, blot.major * 1.3f, blot.minor * 1.3f, blot.darkness * 0.45f};
    }
    Lay(blot, *renderer.footing.floor, air, shadows);
}

}
