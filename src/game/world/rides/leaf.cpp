/*
 * Switches the colliding part on when a rider takes the free leaf, and off on leaving.
 */
#include "game/world/rides/leaf.h"

#include "engine/physics/body.h"
#include "engine/scene/type.h"

namespace game::inline world {

void Leaf::Describe(Type<Leaf>& type) {
    type.Extends<Vehicle>().Field("collidingPart", &Leaf::collidingPart);
}

void Leaf::OnCreate() {
    Vehicle::OnCreate();
    if (collidingPart) collidingPart->SetActive(false);
}

void Leaf::Board(Object& go) {
    // Read before the base call, which may change it; only a change from free to occupied wakes
    // the body.
    const bool wasFree = !IsOccupied();
    Vehicle::Board(go);
    if (!wasFree || !IsOccupied()) return;
    if (collidingPart) collidingPart->SetActive(true);
    if (Rigidbody()) Rigidbody()->kinematic = false;
}

void Leaf::Exit() {
    Vehicle::Exit();
    if (collidingPart) collidingPart->SetActive(false);
}

}
