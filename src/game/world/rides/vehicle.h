#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline physics {
class Body;
class Collider;
}
namespace game::inline cat {
class kockaskript;
}

namespace game::inline world {

class Spawn;

/// Something the cat rides and steers: it is seated at `boardPivot`, the vehicle's driver (the first `IExecutable` on
/// its object) takes the controls and its own camera takes over the view. Letting go of jump gets the cat off, at a
/// free spot beside the seat, and puts the vehicle back where the level started it.
class Vehicle : public Component, public IBoardable {
public:
    static void Describe(Type<Vehicle>& type);

    /// `go` carries the cat's script; its parent, the cat's root, is seated. An occupied vehicle takes nobody.
    void Board(Object& go) override;
    /// Lets the rider off.
    virtual void Exit();
    /// Back to the start pose, if it is to be.
    void Reset();
    bool IsOccupied() const { return isOccupated; }
    bool IsFree() const override { return !isOccupated; }

    /// Where the rider sits.
    Ref<Object> boardPivot;
    /// Added to the rider's position to find where it gets off.
    Vec3 exitDirection{0, -1, 0};
    /// The vehicle's own view, shown while it is ridden.
    Ref<Object> _camera;
    bool resetPositionOnExit = true;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void Check() override;

    Body* Rigidbody() const { return rb.Get(); }
    Object* Occupant() const { return occupant.Get(); }

private:
    /// Lets the vehicle's solid colliders and the rider's pass through each other, or no longer.
    void IgnoreRider(bool ignore);
    /// Where the rider is let off: the free spot by the seat, or where it got on if that spot is off the level's
    /// ground, under it or over water.
    Vec3 ExitSpot() const;

    bool isOccupated = false;
    Ref<Object> occupant;
    Ref<Object> occupantParent;
    IExecutable* executable = nullptr;
    Ref<Spawn> spawn;
    Ref<kockaskript> _kockaskript;
    Vec3 startPosition{0};
    Quat startRotation{kNoRotation};
    Vec3 boardedAt{0};
    std::vector<Ref<Collider>> colliders;
    Ref<Body> rb;
    /// Each fault is told once, not every time the cat tries again.
    bool toldNoRider = false;
};

/// A boardable thing that takes nobody anywhere.
class PassiveRide : public Component, public IBoardable {
public:
    static void Describe(Type<PassiveRide>&) {}
    void Board(Object&) override {}
};

}
