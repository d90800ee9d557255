/*
 * Turns a contact or trigger with water into one pooled splash effect. Both callbacks meet in
 * OnTriggerEnter, and a short lock keeps one plunge that raises several events from splashing
 * repeatedly.
 */
#include "game/foundation/effects/water_splash.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/cat/velocity.h"
#include "game/foundation/pool.h"

namespace game::inline foundation {
namespace {

constexpr float kLockSeconds = 0.5f;
/// In metres a second.
constexpr float kSplashesAbove = 2;
constexpr float kGrowthPerSpeed = 0.1f;
constexpr float kMostGrowth = 5;

}

void WaterSplash::Describe(Type<WaterSplash>& type) {
    type.Field("baseSize", &WaterSplash::baseSize).Field("offset", &WaterSplash::offset);
}

void WaterSplash::OnContact(const Contact& contact) {
    OnTriggerEnter(contact.other);
}

void WaterSplash::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Water") && !isLocked) OnWaterHit();
}

void WaterSplash::OnWaterHit() {
    // The lock is taken before the speed is checked, so even a touch too slow to splash blocks the
    // next half second.
    isLocked = true;
    After(kLockSeconds, &WaterSplash::Unlock);
    const float fallingSpeed = -Ref(Get<Velocity>())->GetVertical();
    if (fallingSpeed <= kSplashesAbove || !ParticlePool::current) return;
    if (Object* effect = ParticlePool::current->GetItem()) Execute(*effect, fallingSpeed);
}

void WaterSplash::Execute(Object& effect, float fallingSpeed) const {
    effect.SetPosition(Owner().Position() + offset);
    // Growth is capped: falling at 10 gives 1 + 1, twice the base size, and from 50 up it stays at
    // six times.
    effect.SetLocalScale(Vec3(baseSize * (1 + std::min(fallingSpeed * kGrowthPerSpeed, kMostGrowth))));
    effect.SetActive(true);
}

}
