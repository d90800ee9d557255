/*
 * Makes a burst of scraps whenever it is enabled, moves them in real time and destroys each when
 * its life runs out. The scraps list holds those still flying, and disabling clears what is left.
 */
#include "game/cat/hud/sprinkle.h"

#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace game::inline cat {
namespace {

/// In degrees a second.
constexpr float kFastestSpin = 420;
/// A scrap shrinks away in its last so many seconds.
constexpr float kVanishing = 0.35f;

}

void Sprinkle::Describe(Type<Sprinkle>& type) {
    type.Field("piece", &Sprinkle::piece)
        .Field("count", &Sprinkle::count)
        .Field("angle", &Sprinkle::angle)
        .Field("speed", &Sprinkle::speed)
        .Field("life", &Sprinkle::life)
        .Field("gravity", &Sprinkle::gravity)
        .Field("drag", &Sprinkle::drag)
        .Field("flutter", &Sprinkle::flutter)
        .Field("palette", &Sprinkle::palette);
}

void Sprinkle::OnEnable() {
    Random& random = Use<Random>();
    for (int i = 0; i < count; ++i) {
        Object& copy = Instantiate(*piece, {.parent = &Owner()});
        // Colours are dealt in turn, not at random. With 3 colours, scrap 4 gets the second.
        if (!palette.empty()) copy.Get<Image>()->color = palette[i % palette.size()];
        // The piece is kept off, so its copy has to be switched on.
        copy.SetActive(true);
        const float heading = glm::radians(random.Float(angle.x, angle.y));
        scraps.push_back({copy, Vec2(std::cos(heading), std::sin(heading)) * random.Float(speed.x, speed.y),
                          random.Float(-kFastestSpin, kFastestSpin), random.Float(life.x, life.y)});
    }
}

void Sprinkle::OnDisable() {
    // The list is emptied before anything is destroyed, so no later frame can meet a dead scrap.
    for (const Scrap& scrap : std::exchange(scraps, {})) {
        if (scrap.object) scrap.object->Destroy();
    }
}

void Sprinkle::OnFrame() {
    for (Scrap& scrap : scraps) Fly(scrap, Time().realDelta);
    // The same test as in Fly, which has just destroyed these objects.
    std::erase_if(scraps, [](const Scrap& scrap) { return scrap.life <= 0; });
}

void Sprinkle::Fly(Scrap& scrap, float deltaTime) const {
    scrap.life -= deltaTime;
    if (scrap.life <= 0) return scrap.object->Destroy();
    // Drag decays exponentially, whatever the frame rate: at 3, about 5% of the speed is left
    // after a second.
    scrap.velocity = (scrap.velocity - Vec2(0, gravity * deltaTime)) * std::exp(-drag * deltaTime);
    // The angle follows the life that remains, so each scrap comes upright as it vanishes. A spin
    // of 420 with 0.5 seconds left stands at 210 degrees.
    const float turned = scrap.spin * scrap.life;
    const float flip = flutter ? std::cos(glm::radians(2 * turned)) : 1;
    // Full size until 0.35 seconds are left; at 0.175 it is half. A negative flip mirrors the
    // image, as if its back were showing.
    scrap.object->SetLocal(scrap.object->LocalPosition() + Vec3(scrap.velocity * deltaTime, 0),
                           AngleAxis(turned, kForward), Vec3(1, flip, 1) * Clamp01(scrap.life / kVanishing));
}

}
