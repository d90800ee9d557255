/*
 * Moves a freed dolphin in two phases: straight out to the middle of its lane, then to and fro
 * along it with timed leaps. `OnCreate` fixes the start, the seaward direction and the surface
 * height, from which `LanePoint` turns a distance along the lane into a world position. `OnFrame`
 * does nothing until `Execute` sets `free`, and afterwards sets the position directly and turns
 * the body to follow the movement.
 */
#include "game/world/creatures/dolphin.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// How far above it the surface is looked for.
constexpr float kLookUp = 5;
// Metres from the lane at which the swim out counts as finished.
constexpr float kArrived = 0.3f;
/// How quickly it turns to its heading, a second.
constexpr float kTurning = 4;

}

void Dolphin::Describe(Type<Dolphin>& type) {
    type.Field("seaDistance", &Dolphin::seaDistance)
        .Field("laneLength", &Dolphin::laneLength)
        .Field("depth", &Dolphin::depth)
        .Field("speed", &Dolphin::speed)
        .Field("leapHeight", &Dolphin::leapHeight)
        .Field("leapTime", &Dolphin::leapTime)
        .Field("leapEvery", &Dolphin::leapEvery)
        .Field("animator", &Dolphin::animator)
        .Field("voice", &Dolphin::voice)
        .Field("call", &Dolphin::call)
        .Field("splash", &Dolphin::splash)
        .Method("Execute", &Dolphin::Execute);
}

void Dolphin::Check() {
    if (!animator) Report("It has no animator to swim with.");
}

void Dolphin::OnCreate() {
    start = Owner().Position();
    const Vec3 forward = Owner().Forward();
    // The slope of its forward is dropped, so a dolphin lying nose up still heads out level.
    seaward = Normalized(Vec3(forward.x, 0, forward.z));
    // The ray is cast from `start`, so that must be set first.
    surface = FindSurface();
}

float Dolphin::FindSurface() const {
    const Filter water{.accept = [](const Collider& collider) { return collider.Owner().HasTag("Water"); }};
    // It starts 5 m above the dolphin and reaches 10 m down, so it finds water up to 5 m above or
    // below it.
    const auto hit = Use<Physics>().Raycast(start + kUp * kLookUp, -kUp, kLookUp * 2, water);
    return hit ? hit->point.y : start.y;
}

void Dolphin::Execute() {
    if (free) return;
    free = true;
    outbound = true;
    // Half the length is the lane's middle, straight out from where it lay.
    along = laneLength / 2;
    // This counts down only in the lane, so with 3.5 s between leaps the first comes 1.75 s after
    // it arrives.
    untilLeap = leapEvery / 2;
    if (animator) animator->SetBool("Free", true);
    Play(splash);
}

Vec3 Dolphin::LanePoint(float at) const {
    // A quarter turn of the seaward direction: (0, 0, 1) gives (1, 0, 0). With a lane of 14, `at`
    // 0 then lies 7 m to one side of the middle and 14 lies 7 m to the other.
    const Vec3 across(seaward.z, 0, -seaward.x);
    const Vec3 middle = start + seaward * seaDistance;
    return {middle.x + across.x * (at - laneLength / 2), surface - depth, middle.z + across.z * (at - laneLength / 2)};
}

void Dolphin::OnFrame() {
    if (!free) return;
    const float delta = Time().delta;
    const Vec3 before = Owner().Position();
    Vec3 goal;
    if (outbound) {
        goal = LanePoint(along);
        const Vec3 to = goal - before;
        if (glm::length(to) < kArrived) outbound = false;
        // The step is capped at the distance left, so a long frame cannot carry it past the goal.
        Owner().SetPosition(before + Normalized(to) * std::min(speed * delta, glm::length(to)));
    } else {
        along += direction * speed * delta;
        if (along > laneLength || along < 0) {
            direction = -direction;
            // Without the clamp, a shorter next frame could leave it still past the end and turn
            // it round again.
            along = std::clamp(along, 0.0f, laneLength);
        }
        Vec3 place = LanePoint(along);
        untilLeap -= delta;
        // `leap` below 0 means it is swimming, so a new leap cannot begin during another.
        if (leap < 0 && untilLeap <= 0) {
            leap = 0;
            if (animator) animator->SetBool("Leaping", true);
            Play(call);
        }
        if (leap >= 0) {
            leap += delta;
            const float share = std::min(leap / leapTime, 1.0f);
            // The curve is 0 at both ends and 1 halfway. It climbs from swimming depth, so depth
            // is added: 1.1 + 0.3 lifts it 1.4 m, which is 1.1 m above the surface.
            place.y += (leapHeight + depth) * 4 * share * (1 - share);
            if (share >= 1) {
                leap = -1;
                // The wait runs from the end of this leap, not from its start.
                untilLeap = leapEvery;
                if (animator) animator->SetBool("Leaping", false);
                Play(splash);
            }
        }
        Owner().SetPosition(place);
    }
    // It faces the way it goes, nose up as it rises out of the water and down as it falls back.
    const Vec3 moved = Owner().Position() - before;
    // A move this small gives no dependable direction to face.
    if (glm::length(moved) > 1e-4f) {
        const Quat wanted = LookRotation(moved);
        // At 0.02 s a frame it makes up 0.08 of the remaining turn; the cap stops a long frame
        // from turning too far.
        Owner().SetRotation(glm::slerp(Owner().Rotation(), wanted, std::min(1.0f, kTurning * delta)));
    }
}

void Dolphin::Play(const Asset<Sound>& sound) {
    if (voice && sound) voice->PlayOneShot(sound);
}

}
