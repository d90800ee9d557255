#pragma once

#include <memory>

#include "engine/physics/contact.h"
#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace engine::inline physics {

class Body;
class Proxy;

/// A form that things bump into or, as a trigger, report passing through. It belongs to the nearest body at or above
/// its object; with none it is scenery, which may still be moved.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    static void Describe(Type<Collider>& type);

    Body* AttachedBody() const;
    /// Its box in the world; empty while it is switched off.
    Bounds WorldBounds() const;
    /// Call after changing the form or `trigger` of a collider that is in use.
    void Reshape();

    Vec3 center{0};
    bool trigger = false;
    /// A contact has the mean of its two frictions and the greater of its two bounces.
    float friction = 0.6f;
    float bounce = 0.1f;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Its place in the simulation, while it is switched on.
    std::unique_ptr<Proxy> proxy;

private:
    friend class Physics;
    friend class Proxy;
    friend class Space;
    friend class Touches;

    virtual Solid MakeSolid(Vec3 scale) const = 0;
    virtual bool IsCharacter() const { return false; }

    std::vector<Ref<Collider>> ignored;
};

}
