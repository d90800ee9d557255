#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::inline physics {

class Collider;

/// Floats its body in water, which is a solid collider tagged `waterTag` whose top is the surface. Once its bottom
/// reaches the surface, it passes into that collider and is held up the more the deeper it lies, so that it bobs and
/// settles. Switched off, it lets go, and a body already in the water sinks through it.
class Buoyancy : public Component {
public:
    static void Describe(Type<Buoyancy>& type);

    /// The water that it is in, if any.
    Collider* Water() const { return submerged > 0 ? water.Get() : nullptr; }
    /// How much of it is under water, from 0 to 1.
    float Submerged() const { return submerged; }

    std::string waterTag = "Water";
    /// Under water by this much, from its bottom, it is wholly under.
    float height = 0.1f;
    /// Wholly under, its weight is held up this many times over: 2 floats it half under.
    float lift = 2;
    /// The shares of its speed across, of its speed up and down, and of its spin that water takes away in a second,
    /// wholly under. The second keeps it from bobbing for long.
    float waterDrag = 2;
    float settle = 20;
    float waterAngularDrag = 2;

private:
    void OnPhysicsStep() override;
    void OnDisable() override { submerged = 0; }

    /// Lets its colliders into the water.
    void Enter(Collider& found);

    Ref<Collider> water;
    float submerged = 0;
};

}
