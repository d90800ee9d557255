/*
 * Adds the physics system to a world and then registers the physics components under the names
 * given here.
 */
#include "engine/physics/register.h"

#include "engine/physics/body.h"
#include "engine/physics/buoyancy.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"

namespace engine::inline physics {

void RegisterPhysics(World& world) {
    world.Add<Physics>();
    // `Collider` and `RoundCollider` are left out because they do not implement `MakeSolid` and so
    // cannot be created. Their fields reach the box, sphere, round, hull and mesh colliders
    // through `Extends`.
    Use<Types>()
        .Add<Body>("Body")
        .Add<Buoyancy>("Buoyancy")
        .Add<BoxCollider>("BoxCollider")
        .Add<SphereCollider>("SphereCollider")
        .Add<CapsuleCollider>("CapsuleCollider")
        .Add<CylinderCollider>("CylinderCollider")
        .Add<HullCollider>("HullCollider")
        .Add<MeshCollider>("MeshCollider")
        .Add<CharacterController>("CharacterController")
        .Add<WheelCollider>("WheelCollider");
}

}
