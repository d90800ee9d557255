/*
 * Aims a lamp each frame at a point that wanders over the dance floor, stretches the beam to reach
 * it and moves the pool there. The floor's flash then sets one shade for beam, pool and light.
 */
#include "game/dance/spotlight.h"

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "game/dance/dance_floor.h"

namespace game::inline dance {
namespace {

constexpr float kPoolHeight = 0.006f;
constexpr float kRestingStrength = 0.7f;

}

void Spotlight::Describe(Type<Spotlight>& type) {
    type.Field("floor", &Spotlight::floor)
        .Field("beam", &Spotlight::beam)
        .Field("pool", &Spotlight::pool)
        .Field("light", &Spotlight::light)
        .Field("color", &Spotlight::color)
        .Field("reach", &Spotlight::reach)
        .Field("period", &Spotlight::period)
        .Field("lead", &Spotlight::lead);
}

void Spotlight::OnFrame() {
    // Each axis has its own period, so with 7 and 5 seconds the path repeats only after 35.
    const Vec2 offset = reach * glm::sin(2 * kPi * (static_cast<float>(Time().now) + lead) / period);
    const Vec3 aim = floor->Owner().ToWorld({offset.x, kPoolHeight, offset.y});
    Owner().LookAt(aim);
    // The beam is one metre long, so its Z scale equals the distance.
    beam->Owner().SetLocalScale({1, 1, glm::distance(aim, Owner().Position())});
    pool->Owner().SetPosition(aim);
    // Keeps the pool flat, whatever way the lamp has turned.
    pool->Owner().SetRotation(kNoRotation);

    // A flash of 0 leaves 0.7 of the colour, 0.5 gives 0.85 and 1 gives all of it.
    const Color shade = Lerp(Color::Hex(0x000000), color, Lerp(kRestingStrength, 1.0f, floor->Flash()));
    beam->material.color = pool->material.color = light->color = shade;
}

}
