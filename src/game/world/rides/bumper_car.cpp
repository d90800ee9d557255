/*
 * Drives a car by the stick while the cat is in its trigger, and pushes cars apart when they bump.
 * CircusCarController turns the stick into thrust and turning at each physics step. Bump records
 * its body's velocity at each step, and on contact compares it with the other car's to choose a
 * force. Each Bump pushes only its own body, away from the other car, and hasCollision holds off
 * repeats until the push has run out.
 */
#include "game/world/rides/bumper_car.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"
#include "game/foundation/controls/input_utils.h"

namespace game::inline world {
namespace {

constexpr std::string_view kCarLayer = "CircusCarCollisions";
constexpr float kCollisionLingers = 1.5f;
/// Cars that were going the same way push apart twice as hard as cars that met head-on.
constexpr float kSameWayForce = 8;
constexpr float kHeadOnForce = 4;
constexpr float kForceScale = 1.5f;
constexpr float kImpulseShare = 0.35f;
constexpr int kStepsBetweenImpulses = 3;
constexpr int kStepsBeforeRelease = 2;
constexpr float kReleaseAfter = 0.2f;

bool OnCarLayer(const Object& object) {
    return object.GetLayer() == Layer::Named(kCarLayer);
}

/// The car that a collider belongs to: its body's object, or its own.
Object& CarOf(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return body ? body->Owner() : collider.Owner();
}

}

void CircusCarController::Describe(Type<CircusCarController>& type) {
    type.Field("isActive", &CircusCarController::isActive)
        .Field("thrust", &CircusCarController::thrust)
        .Field("turnRate", &CircusCarController::turnRate);
}

void CircusCarController::OnCreate() {
    _rigidbody = Get<Body>();
    colliders.clear();
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) colliders.emplace_back(collider);
}

void CircusCarController::CancelExecution() {
    isActive = false;
    // Without this, the next ride would start with the last stick position, since a released stick
    // keeps the old move.
    move = Vec2(0);
}

void CircusCarController::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) isActive = true;
}

void CircusCarController::OnTriggerLeave(Collider& other) {
    if (other.Owner().HasTag("Player")) CancelExecution();
}

void CircusCarController::OnContact(const Contact& contact) {
    Object& other = contact.other.Owner();
    if (other.HasTag("Player")) {
        // The cat climbs in over the side, and the car must not shove it away.
        Physics& physics = Use<Physics>();
        std::vector<Collider*> cat = other.GetAllInChildren<Collider>();
        if (Object* mover = other.Parent()) {
            // The character controller sits on the parent of the tagged object, so the search
            // through the children does not find it.
            if (auto* controller = mover->Get<CharacterController>()) cat.push_back(controller);
        }
        for (const Ref<Collider>& own : colliders) {
            // Triggers are left out, because OnTriggerEnter and OnTriggerLeave depend on them to
            // notice the cat.
            if (!own || own->trigger) continue;
            for (Collider* theirs : cat) physics.IgnoreCollision(*own, *theirs, true);
        }
    }
    if (OnCarLayer(CarOf(contact.other))) isCollision = true;
}

void CircusCarController::OnContactEnd(const Contact& contact) {
    if (OnCarLayer(CarOf(contact.other))) Run(ClearCollision());
}

Routine CircusCarController::ClearCollision() {
    co_await Seconds(kCollisionLingers);
    isCollision = false;
}

void CircusCarController::OnPhysicsStep() {
    if (!isActive || !_rigidbody) return;
    const Vec2 stick = InputUtils::Joystick.GetAxes();
    // Let go, the stick leaves the car going as it was.
    if (stick.x != 0 || stick.y != 0) move = stick;
    // Thrust is applied as an acceleration, so the car's mass does not change how it picks up
    // speed.
    _rigidbody->AddForce(Owner().Forward() * move.y * thrust, ForceMode::Acceleration);
    if (glm::dot(move, move) > 1e-6f) Owner().Rotate(Owner().Up(), move.x * turnRate);
}

void Bump::Describe(Type<Bump>& type) {
    type.Field("isStatic", &Bump::isStatic);
}

void Bump::OnCreate() {
    _rigidbody = Get<Body>();
}

void Bump::OnPhysicsStep() {
    if (isStatic || !_rigidbody) return;
    // OnContact reads this record for both cars rather than asking the bodies for their velocity
    // at that moment.
    lastVelocity = _rigidbody->Velocity();
}

void Bump::OnContact(const Contact& contact) {
    Object& other = CarOf(contact.other);
    if (isStatic || !OnCarLayer(other) || &other == &Owner()) return;
    // While the lock holds, the same car is ignored, but a different one is still answered.
    if (hasCollision && lastCollidedEnemy.Get() == &other) return;
    hasCollision = true;
    lastCollidedEnemy = other;
    const Vec3 apart = Owner().Position() - other.Position();
    // Two cars at the same spot give no direction, and normalizing a zero length would divide by
    // zero.
    direction = glm::length(apart) < 1e-5f ? Vec3(0) : Normalized(apart);
    // Flattened after normalizing, so a height difference weakens the push: a gap of (3, 4, 0)
    // gives (0.6, 0, 0).
    direction.y = 0;
    const Bump* otherBump = other.Get<Bump>();
    // Something that is no car, such as the arena's rail, keeps the lock: only another car is answered.
    if (!otherBump) return;
    const Vec3 theirs = otherBump->LastVelocity();
    // The product is near zero if either car stands still. The angle then counts as 0, which gives
    // the same-way force.
    const bool still = glm::dot(lastVelocity, lastVelocity) * glm::dot(theirs, theirs) < 1e-15f;
    const float angle =
        still
            ? 0
            : glm::degrees(std::acos(std::clamp(glm::dot(Normalized(lastVelocity), Normalized(theirs)), -1.0f, 1.0f)));
    // An angle of 0 gives 8, 90 degrees gives 6 and 180 gives 4.
    angleForce = kSameWayForce - (kSameWayForce - kHeadOnForce) * Clamp01(angle / 180);
    // Its rubber fender thumps, so that a bump is heard as well as felt.
    if (AudioSource* thump = Get<AudioSource>()) thump->Play();
    // At 90 degrees and a level direction, each impulse is 6 * 1.5 * 0.35 = 3.15, and the three
    // add up to 9.45.
    Run(ApplyForceSequentially(direction * angleForce * kForceScale * kImpulseShare));
}

// Spreads the push over three impulses, the first at once and the others three physics steps
// apart. The lock opens two steps and a further 0.2 seconds after the last.
Routine Bump::ApplyForceSequentially(Vec3 force) {
    for (int impulse = 0; impulse < 3; ++impulse) {
        if (impulse > 0) {
            for (int step = 0; step < kStepsBetweenImpulses; ++step) co_await NextPhysicsStep();
        }
        // Tested at each impulse, as the body may go while the routine waits.
        if (_rigidbody) _rigidbody->AddForce(force, ForceMode::Impulse);
    }
    for (int step = 0; step < kStepsBeforeRelease; ++step) co_await NextPhysicsStep();
    co_await Seconds(kReleaseAfter);
    hasCollision = false;
}

}
