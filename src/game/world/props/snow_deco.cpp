#include "game/world/props/snow_deco.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

constexpr float kLiesFor = 1;
constexpr float kMeltsFor = 5;
/// How far it sinks at each step, in metres.
constexpr float kSinkStep = 0.002f;

}

void SnowDeco::Describe(Type<SnowDeco>& type) {
    type.Field("interval", &SnowDeco::interval).Field("isFallen", &SnowDeco::isFallen);
}

void SnowDeco::OnCreate() {
    rb = Get<Body>();
}

void SnowDeco::OnContact(const Contact& contact) {
    if (isFallen || !contact.other.Owner().HasTag("podlaha")) return;
    isFallen = true;
    if (rb) {
        // Held where it landed: a kinematic body would carry on at the speed that it fell with.
        rb->kinematic = true;
        rb->SetVelocity(Vec3(0));
        rb->SetAngularVelocity(Vec3(0));
    }
    Run(Melt());
}

Routine SnowDeco::Melt() {
    co_await Seconds(kLiesFor);
    isHiding = true;
    co_await Seconds(kMeltsFor);
    isHiding = false;
    Owner().SetActive(false);
}

void SnowDeco::OnFrame() {
    if (isHiding && interval > 0 && Time().frame % interval == 0) Owner().Move(-kUp * kSinkStep);
}

}
