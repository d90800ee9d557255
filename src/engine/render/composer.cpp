/*
 * Turns the stage's renderers, lamps and particle emitters into one plain view per camera, and the
 * static casters into a shadow job. ChangedStillShadows belongs before Compose in a frame, because
 * each view reads the key it leaves to learn whether the sun casts shadows. Compose sets up the
 * camera's values, then picks the meshes, and the later steps work from that choice. The three
 * queues are shared: whichever step fills one also drains it into a list, so the next step finds
 * it empty.
 */
#include "engine/render/composer.h"

#include "engine/render/camera.h"
#include "engine/render/grounding.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/rooms.h"
#include "engine/render/stage.h"
#include "engine/render/sun_view.h"
#include "engine/render/visibility.h"

namespace engine::inline render {
namespace {

/// How far a simplified outline may stray at a bias of 1, in 720ths of the picture's height.
constexpr float kErrorInLines = 0.9f;
constexpr float kLines = 720;
/// A thing is left out when it is no larger than this many times the error allowed where it is.
constexpr float kSmallestInErrors = 5;
/// Contact shadows go sooner.
constexpr float kSmallestShadowedInErrors = 10;
constexpr size_t kMostMovingCasters = 24;
/// A map that reached further would be too coarse for a cat.
constexpr float kFarthestMovingShadow = 5;

// Hashes the value's raw bytes, so a pointer counts by its address, not by what it points at. The
// order of calls matters too, since the hash is multiplied before each value is added.
template <class T>
void Mix(size_t& hash, const T& value) {
    hash = hash * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

template <class Box>
std::vector<Bounds> BoundsOf(const std::vector<Box*>& boxes) {
    std::vector<Bounds> all;
    for (const Box* box : boxes) all.push_back(box->WorldBounds());
    return all;
}

bool HasSun(const Atmosphere& air) {
    return air.sunLight != Vec3(0) && air.sunDirection != Vec3(0);
}

bool Shades(const Material& material) {
    return !material.IsTranslucent() && material.blend != Material::Blend::Cutout;
}

// With no error per metre, detail is the same all over the map, however far a caster is from the
// camera.
Gaze SunGaze(const Mat4& viewProjection, float error) {
    return {.sees = [frustum = Frustum(viewProjection)](const Bounds& box) { return frustum.Touches(box); },
            .error = error};
}

}

// Static surfaces get a box each, for closer culling. The surfaces of a moving renderer share its
// whole box. An empty pose leaves `posed` null, so that the mesh's own vertices are used.
void Composer::ForEachSurface(const Shown& shown, const std::function<void(const Drawable&)>& visit) {
    MeshRenderer& renderer = *shown.renderer;
    const Mesh& mesh = *renderer.GetMesh();
    for (size_t index = 0; index < mesh.surfaces.size(); ++index) {
        visit({
            .surface = &mesh.surfaces[index],
            .material = &renderer.MaterialOf(index),
            .world = renderer.Owner().Matrix(),
            .bounds =
                renderer.IsStatic() ? mesh.surfaces[index].Box().Transformed(renderer.Owner().Matrix()) : shown.bounds,
            .tint = renderer.footing.tint,
            .posed = shown.pose.empty() ? nullptr : shown.pose[index].data(),
            .isStatic = renderer.IsStatic(),
        });
    }
}

// An empty result means either that nothing has changed or that there is no sun; the key is 0 in
// the second case.
std::optional<ShadowJob> Composer::ChangedStillShadows(const Quality& quality) {
    const Lighting* lighting = Lighting::Current();
    if (!lighting || !HasSun(*lighting)) {
        stillShadowKey = 0;
        return {};
    }
    std::vector<Shown> casters;
    Bounds all;
    size_t key = quality.shadowMapSize;
    Mix(key, lighting->sunDirection);
    for (MeshRenderer* renderer : Use<Stage>().meshes) {
        if (!renderer->IsStatic() || !renderer->castsShadows || renderer->WorldBounds().IsEmpty()) continue;
        all.Add(casters.emplace_back(Shown{renderer, renderer->WorldBounds()}).bounds);
        Mix(key, renderer->GetMesh().Get());
        Mix(key, renderer->Owner().Matrix());
    }
    const Vec3 centre = lighting->Owner().Position();
    const Vec3 reach(lighting->shadowRange);
    Bounds area{glm::max(all.min, centre - reach), glm::min(all.max, centre + reach)};
    // The casters' box is empty or lies wholly out of range if a minimum exceeds its maximum, and
    // then the full range is used. With casters from x = 50 to 60 and a range of 40 round 0, the
    // clipped box would run from 50 to 40, so -40 to 40 is taken.
    if (area.min != glm::min(area.min, area.max)) area = {centre - reach, centre + reach};
    Mix(key, area);
    // Stores the new key and compares the old one in a single step, before the costly work of
    // queueing triangles.
    if (std::exchange(stillShadowKey, key) == key) return {};

    ShadowJob job{SunViewOfBox(lighting->sunDirection, area)};
    const Gaze gaze = SunGaze(job.viewProjection, 0);
    for (const Shown& caster : casters) {
        ForEachSurface(caster, [&](const Drawable& drawable) {
            if (Shades(*drawable.material)) groundQueue.Add(drawable, gaze);
        });
    }
    groundQueue.NearestFirst(job.casters);
    return job;
}

const View& Composer::Compose(const Camera& camera, const Quality& quality) {
    // A deque keeps references to its elements valid when it grows at the end, so views already
    // returned in this frame survive another camera's.
    view = composed < views.size() ? &views[composed] : &views.emplace_back();
    ++composed;
    SetUpView(camera);
    const Stage& stage = Use<Stage>();
    const Vec3 eye = camera.Owner().Position();
    const Visibility visibility(view->viewProjection, eye, BoundsOf(stage.rooms), BoundsOf(stage.portals));
    // At a bias of 1, a picture 1080 pixels high allows 0.9 * 1080 / 720 = 1.35 pixels of error; a
    // bias of 2 halves that. The lower limit on the bias prevents a division by zero.
    const float errorInPixels = kErrorInLines * view->viewport.size.y / kLines / std::max(quality.lodBias, 0.01f);
    const Gaze gaze{
        .sees = [&](const Bounds& box) { return visibility.Sees(box); },
        .window = [&](const Bounds& box) { return visibility.Window(box); },
        .eye = eye,
        .error = camera.PixelSize(0) * errorInPixels,
        .errorPerMetre = (camera.PixelSize(1) - camera.PixelSize(0)) * errorInPixels,
    };
    view->sky = camera.clear == Camera::Clear::Sky && visibility.SeesOutdoors();
    view->skyWindow = visibility.OutdoorsWindow();

    // The order matters: ChooseMeshes fills `shown` and `grounds`, QueueMeshes needs both whole,
    // and QueueMovingShadows then cuts `shown` down to its casters.
    ChooseMeshes(camera, gaze);
    QueueMeshes(gaze);
    QueueMovingShadows(gaze, view->sunShadows ? quality.shadowDistance : 0);
    AddLamps(visibility);
    AddParticles(camera, gaze, quality.particles);
    return *view;
}

void Composer::SetUpView(const Camera& camera) {
    const Lighting* lighting = Lighting::Current();
    view->air = lighting ? Atmosphere(*lighting) : Atmosphere();
    view->viewport = camera.PixelRect();
    view->viewProjection = camera.ViewProjection();
    // The `core::` is needed, as the member function Compose hides the free one here. Later steps
    // take column 2 as the forward axis and column 3 as the position.
    view->eye = core::Compose(camera.Owner().Position(), camera.Owner().Rotation(), Vec3(1));
    view->pixelSize = camera.PixelSize(1);
    view->time = static_cast<float>(Time().now);
    view->sunShadows = stillShadowKey != 0;
    // Views are reused, so a background from an earlier frame must go; with `Nothing` it then
    // stays unset.
    view->background.reset();
    if (camera.clear == Camera::Clear::Sky) view->background = view->air.horizon;
    if (camera.clear == Camera::Clear::Color) view->background = camera.background;
}

void Composer::ChooseMeshes(const Camera& camera, const Gaze& gaze) {
    shown.clear();
    grounds.clear();
    for (MeshRenderer* renderer : Use<Stage>().meshes) {
        if (!camera.layers.Has(renderer->Owner().GetLayer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        // A scale of 0 along any axis makes the determinant 0, and such a flattened object is
        // skipped.
        if (bounds.IsEmpty() || glm::determinant(Mat3(renderer->Owner().Matrix())) == 0) continue;
        // Ground is noted before the tests of size and sight, so a floor out of the picture can
        // still serve as footing for a thing within it.
        if (IsGround(*renderer)) grounds.push_back(renderer);
        // Its shadow may show before it does.
        const Vec3 margin = glm::min(bounds.Size(), 0.3f) * 0.5f;
        if (glm::length(bounds.Size()) <= gaze.ErrorAt(bounds) * kSmallestInErrors) continue;
        // The margin on each side is half the box's size, but at most 0.15 m.
        if (gaze.sees({bounds.min - margin, bounds.max + margin}))
            shown.push_back({renderer, bounds, renderer->Pose()});
    }
}

void Composer::QueueMeshes(const Gaze& gaze) {
    view->contactShadows.clear();
    for (const Shown& item : shown) {
        MeshRenderer& renderer = *item.renderer;
        if (!renderer.IsStatic()) {
            // Comes before ForEachSurface, which copies `footing.tint` into each drawable.
            FindFooting(renderer, item.bounds, grounds, view->air);
            const bool large = glm::length(item.bounds.Size()) > gaze.ErrorAt(item.bounds) * kSmallestShadowedInErrors;
            if (renderer.castsShadows && large)
                AddContactShadows(renderer, item.bounds, view->air, view->contactShadows);
        }
        DrawQueue& solid = IsGround(renderer) ? groundQueue : thingQueue;
        ForEachSurface(item, [&](const Drawable& drawable) {
            (drawable.material->IsTranslucent() ? translucentQueue : solid).Add(drawable, gaze);
        });
    }
    groundQueue.NearestFirst(view->ground);
    thingQueue.NearestFirst(view->things);
    translucentQueue.FarthestFirst(view->translucent);
}

void Composer::QueueMovingShadows(const Gaze& gaze, float distance) {
    // Cleared before the early return, or a reused view would keep the casters of an earlier
    // frame.
    view->moving.casters.Clear();
    if (distance <= 0) return;
    distance = std::min(distance, kFarthestMovingShadow);
    const float radius = distance * 0.5f;
    // At the full 5 m the ball has a radius of 2.5 m and its centre 2 m ahead, so along the line
    // of sight it reaches from 0.5 m behind the eye to 4.5 m in front.
    view->moving.viewProjection = SunViewOfBall(view->air.sunDirection, gaze.eye + Vec3(view->eye[2]) * distance * 0.4f,
                                                radius, View::kMovingShadowSide);
    // The error allowed is the ball's diameter shared out over the map's side: 2.5 / 768 * 2, or
    // about 6.5 mm at the full distance.
    const Gaze sun = SunGaze(view->moving.viewProjection, radius / View::kMovingShadowSide * 2);

    std::erase_if(shown, [&](const Shown& item) {
        return item.renderer->IsStatic() || !item.renderer->castsShadows || !sun.sees(item.bounds);
    });
    // Distance over size: a 2 m thing 4 m away scores 2 and goes before a 0.5 m thing 2 m away,
    // which scores 4. ChooseMeshes has already dropped boxes of no size, so this does not divide
    // by 0.
    const auto smallness = [&](const Shown& item) {
        return gaze.Distance(item.bounds) / glm::length(item.bounds.Size());
    };
    std::ranges::sort(shown, {}, smallness);
    for (const Shown& item : std::span(shown).first(std::min(shown.size(), kMostMovingCasters))) {
        ForEachSurface(item, [&](const Drawable& drawable) {
            if (Shades(*drawable.material)) thingQueue.Add(drawable, sun);
        });
    }
    thingQueue.NearestFirst(view->moving.casters);
}

void Composer::AddLamps(const Visibility& visibility) {
    view->lamps.clear();
    for (const PointLight* lamp : Use<Stage>().lamps) {
        const Vec3 position = lamp->Owner().Position();
        // Requiring a positive range also keeps the division in the sort below valid.
        if (lamp->range > 0 && visibility.Sees({position - lamp->range, position + lamp->range})) {
            view->lamps.push_back({position, lamp->range, lamp->Light()});
        }
    }
    // Distance counts in units of range, so a lamp of range 8 at 4 m (0.5) beats one of range 2 at
    // 2 m (1) when only the first few are kept.
    std::ranges::sort(view->lamps, {}, [&](const LampLight& lamp) {
        return glm::distance(lamp.position, Vec3(view->eye[3])) / lamp.range;
    });
    view->lamps.resize(std::min(view->lamps.size(), View::kMostLamps));
}

void Composer::AddParticles(const Camera& camera, const Gaze& gaze, float share) {
    // A copy, so that erasing and sorting leave the stage's own list alone.
    std::vector<Particles*> emitters = Use<Stage>().particles;
    std::erase_if(emitters, [&](const Particles* emitter) {
        return emitter->Count() == 0 || !camera.layers.Has(emitter->Owner().GetLayer()) ||
               !gaze.sees(emitter->WorldBounds());
    });
    // Farthest first, for blending. Emitters at equal distances keep the stage's order.
    std::ranges::stable_sort(emitters, std::greater(), [&](const Particles* emitter) {
        return glm::distance(gaze.eye, emitter->Owner().Position());
    });
    view->particles.clear();
    for (const Particles* emitter : emitters) {
        const Texture* texture = emitter->texture.Get();
        // Only neighbours in the order share a batch. Textures A, B, A make three batches, because
        // joining the two As would break the order from far to near.
        if (view->particles.empty() || view->particles.back().texture != texture) view->particles.push_back({texture});
        emitter->AppendQuads(view->eye, share, view->particles.back().vertices);
    }
}

}
