/*
 * Seats a rider, hands the controls to a driver and undoes both on the way out. `Board` fills
 * `occupant` and notes what is needed to let it go again; `OnFrame` waits for jump to be released,
 * then calls `Exit` and `Reset` in that order. `ExitSpot` and `IgnoreRider` both read `occupant`,
 * so it must be set before they run and cleared after.
 */
#include "game/world/rides/vehicle.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/controls/input_utils.h"
#include "game/world/spawning/spawn.h"

namespace game::inline world {
namespace {

constexpr float kExitArea = 1;
constexpr float kExitClearance = 0.3f;
/// How far below a spot the ground may lie for the spot to be in the level.
constexpr float kGroundDepth = 100;

}

void Vehicle::Describe(Type<Vehicle>& type) {
    type.Field("boardPivot", &Vehicle::boardPivot)
        .Field("exitDirection", &Vehicle::exitDirection)
        .Field("_camera", &Vehicle::_camera)
        .Field("resetPositionOnExit", &Vehicle::resetPositionOnExit)
        .Method("Exit", &Vehicle::Exit)
        .Method("Reset", &Vehicle::Reset);
}

void Vehicle::OnCreate() {
    executable = Get<IExecutable>();
    spawn = Get<Spawn>();
    // Gathered once, before `Board` seats anyone, so that the list holds the vehicle's colliders
    // and not a rider's.
    for (Collider* collider : Owner().GetAllInChildren<Collider>(Include::Inactive)) colliders.emplace_back(collider);
    rb = Get<Body>();
    startPosition = Owner().Position();
    startRotation = Owner().Rotation();
}

void Vehicle::Check() {
    if (!boardPivot) Report("It has no boardPivot to seat the rider at.");
    if (!Get<IExecutable>()) Report("It has no driver to take the controls.");
    if (!Get<Spawn>()) Report("It has no Spawn to find where the rider gets off.");
}

void Vehicle::Board(Object& go) {
    if (isOccupated) return;
    kockaskript* cat = go.Get<kockaskript>();
    Object* rider = go.Parent();
    if (!cat || !rider || !boardPivot || !executable) {
        if (!std::exchange(toldNoRider, true)) Report("It takes only a cat, at its seat, with a driver.");
        return;
    }
    _kockaskript = cat;
    cat->OnVehicle(true);
    if (_camera) _camera->SetActive(true);

    occupant = rider;
    occupantParent = rider->Parent();
    // Taken before the rider moves to the seat, as `ExitSpot` falls back on it.
    boardedAt = rider->Position();
    rider->SetParent(boardPivot.Get());
    rider->SetLocal(Vec3(0), kNoRotation, rider->LocalScale());

    isOccupated = true;
    executable->Execute();
    IgnoreRider(true);
    if (rb) rb->kinematic = false;
}

void Vehicle::OnFrame() {
    if (!isOccupated) return;
    if (Use<Input>().ButtonUp("Jump") || InputUtils::Jump.IsUp()) {
        // Off first, then back: `ExitSpot` searches round where the ride ended, and a rider still
        // seated would be carried to the start with the vehicle.
        Exit();
        Reset();
    }
}

void Vehicle::Exit() {
    if (!isOccupated) return;
    Object& rider = *occupant;
    rider.SetParent(occupantParent.Get());
    // Keeps only the yaw, so that a rider tilted with the vehicle stands upright under its old
    // parent.
    rider.SetLocal(rider.LocalPosition(), FromEuler({0, ToEuler(rider.LocalRotation()).y, 0}), Vec3(1));
    occupantParent = nullptr;
    rider.SetPosition(ExitSpot());

    if (_kockaskript) _kockaskript->OnVehicle(false);
    _kockaskript = nullptr;
    if (_camera) _camera->SetActive(false);
    // Cleared before the driver is told, so that a driver calling `Exit` in return gets no further
    // than its first line.
    isOccupated = false;
    executable->CancelExecution();

    IgnoreRider(false);
    occupant = nullptr;
    if (rb) rb->kinematic = true;
}

void Vehicle::Reset() {
    if (!resetPositionOnExit) return;
    Owner().SetPosition(startPosition);
    Owner().SetRotation(startRotation);
    if (rb) {
        rb->SetVelocity(Vec3(0));
        rb->SetAngularVelocity(Vec3(0));
    }
}

void Vehicle::IgnoreRider(bool ignore) {
    Physics& physics = Use<Physics>();
    const std::vector<Collider*> riders = occupant->GetAllInChildren<Collider>(Include::Inactive);
    for (const Ref<Collider>& own : colliders) {
        // Triggers are passed over: their pairing with the rider is left as it was.
        if (!own || own->trigger) continue;
        for (Collider* theirs : riders) physics.IgnoreCollision(*own, *theirs, ignore);
    }
}

Vec3 Vehicle::ExitSpot() const {
    const Vec3 seat = occupant->Position();
    const Vec3 wanted = seat + exitDirection;
    const Vec3 spot = spawn ? spawn->GetEmptySpace(wanted, kExitArea, kExitClearance) : wanted;
    // Neither the vehicle nor the rider is ground to stand on.
    const Filter scenery{.accept = [this](const Collider& other) {
        // The rider needs a test of its own, as `Exit` has already taken it out from under the
        // vehicle.
        return !other.Owner().IsWithin(Owner()) && !other.Owner().IsWithin(*occupant);
    }};
    Physics& physics = Use<Physics>();
    // Ground, or a wall, between the seat and the spot puts the spot under it or beyond it; no ground below the spot
    // puts it off the level.
    const Vec3 drop = spot - seat;
    // With the default `exitDirection`, a seat at (0, 1.5, 0) wants (0, 0.5, 0); if `Spawn` finds
    // its first corner free, the spot is (-0.5, 0.5, 0.5) and the ray runs about 1.22 metres. A
    // length of zero skips the ray, which would have no direction.
    const float dropLength = glm::length(drop);
    const bool buried = dropLength > 0 && physics.Raycast(seat, drop / dropLength, dropLength, scenery).has_value();
    // Nor is water: a cat let off over a lake would sink to its bed.
    const auto below = physics.Raycast(spot + Vec3(0, kExitClearance, 0), -kUp, kGroundDepth, scenery);
    // The ray started `kExitClearance` above the spot, so that ground level with the spot still
    // counts.
    const bool offLevel = !below || below->collider->Owner().HasTag("Water");
    return buried || offLevel ? boardedAt : spot;
}

}
