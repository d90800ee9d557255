#include "game/world/props/pushable.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace game::inline world {
namespace {

/// Newtons, the way the cat faces: more than its own slight weight would shove.
constexpr float kShove = 15;

}

void pohyblivyObjekty::OnCreate() {
    _rigidbody = Get<Body>();
}

void pohyblivyObjekty::OnContactStay(const Contact& contact) {
    const Object& other = contact.other.Owner();
    if (!other.HasTag("Player")) return;
    if (!_rigidbody) _rigidbody = Get<Body>();
    if (_rigidbody) _rigidbody->AddForce(other.Forward() * kShove);
}

}
