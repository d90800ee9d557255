#include "engine/physics/bullet/touches.h"

#include "engine/physics/body.h"
#include "engine/physics/bullet/proxy.h"
#include "engine/physics/bullet/rigid.h"
#include "engine/scene/object.h"

namespace engine::inline physics {
namespace {

/// A contact outlasts this many steps apart, or every wobble would sound like a new impact.
constexpr int kGraceSteps = 2;
/// Coming together faster than this, in metres a second, within a lasting contact is a knock of its own.
constexpr float kKnockSpeed = 0.5f;

/// Handlers may add components, which hear nothing of the event that made them.
template <class Tell>
void ForEachComponent(const Object& object, Tell tell) {
    for (size_t index = 0, count = object.Components().size(); index < count; ++index) {
        Component& component = *object.Components()[index];
        component.Guard([&] { tell(component); });
    }
}

}

Touches::Key Touches::KeyOf(const Proxy& a, const Proxy& b) {
    return std::minmax(a.id, b.id);
}

void Touches::Meet(const Proxy& a, const Proxy& b, const Spot& spot, bool firm) {
    if (!firm && !touches.contains(KeyOf(a, b))) return;
    Touch& touch = touches[KeyOf(a, b)];
    // The first substep of an impact is the one that knows its speed.
    if (touch.seen) return;
    touch.a = &a.collider;
    touch.b = &b.collider;
    touch.spot = spot;
    touch.seen = true;
}

void Touches::Overlap(const Proxy& a, const Proxy& b) {
    touches.try_emplace(KeyOf(a, b), Touch{&a.collider, &b.collider, {}, true}).first->second.seen = true;
}

void Touches::Keep(const Proxy& a, const Proxy& b) {
    const auto found = touches.find(KeyOf(a, b));
    if (found == touches.end() || found->second.missed > 0) return;
    found->second.seen = true;
    found->second.spot.relativeVelocity = Vec3(0);
}

void Touches::AssumeTouching(Collider& a, Collider& b) {
    if (b.proxy->role == kPusher) return;
    touches.try_emplace(KeyOf(*a.proxy, *b.proxy), Touch{.a = &a, .b = &b, .spot = {}, .isNew = false});
}

bool Touches::IsKnock(Touch& touch) {
    const bool hard = std::abs(glm::dot(touch.spot.relativeVelocity, touch.spot.normal)) > kKnockSpeed;
    const bool wasStruck = std::exchange(touch.struck, hard);
    return hard && !wasStruck;
}

bool Touches::IsAsleep(const Touch& touch) {
    return !touch.isTrigger && std::ranges::all_of(std::array{touch.a.Get(), touch.b.Get()}, [](const Collider* side) {
        const Proxy* proxy = side->proxy.get();
        return proxy && proxy->role != kPusher && (!proxy->rigid || proxy->rigid->IsResting());
    });
}

void Touches::Report() {
    // Handlers may switch colliders off and on, so everything is settled before the first of them runs.
    std::vector<std::pair<Phase, Touch>> events;
    for (auto entry = touches.begin(); entry != touches.end();) {
        Touch& touch = entry->second;
        const bool seen = std::exchange(touch.seen, false);
        if (!touch.a || !touch.b) {
            entry = touches.erase(entry);
            continue;
        }
        if (std::exchange(touch.isNew, false)) {
            IsKnock(touch);
            events.emplace_back(Phase::Begin, touch);
        } else if (IsAsleep(touch)) {
            touch.missed = 0;
            touch.struck = false;
        } else if (seen) {
            touch.missed = 0;
            // What topples, or bounces, hits again the floor that it never left; that is heard as a contact too.
            events.emplace_back(!touch.isTrigger && IsKnock(touch) ? Phase::Begin : Phase::Stay, touch);
        } else if (touch.isTrigger || ++touch.missed > kGraceSteps) {
            events.emplace_back(Phase::End, touch);
            entry = touches.erase(entry);
            continue;
        }
        ++entry;
    }
    for (const auto& [phase, touch] : events) {
        Tell(phase, touch, true);
        Tell(phase, touch, false);
    }
}

void Touches::Tell(Phase phase, const Touch& touch, bool toFirst) {
    if (!touch.a || !touch.b) return;
    Collider& own = *(toFirst ? touch.a : touch.b);
    Collider& other = *(toFirst ? touch.b : touch.a);
    const float sign = toFirst ? 1 : -1;
    const Contact contact{own, other, touch.spot.point, touch.spot.normal * sign, touch.spot.relativeVelocity * sign};

    const auto tell = [&](Component& component) {
        switch (phase) {
            case Phase::Begin: return touch.isTrigger ? component.OnTriggerEnter(other) : component.OnContact(contact);
            case Phase::Stay:
                return touch.isTrigger ? component.OnTriggerStay(other) : component.OnContactStay(contact);
            case Phase::End: return touch.isTrigger ? component.OnTriggerLeave(other) : component.OnContactEnd(contact);
        }
    };
    const Body* body = own.AttachedBody();
    ForEachComponent(own.Owner(), tell);
    if (body && &body->Owner() != &own.Owner()) ForEachComponent(body->Owner(), tell);
}

}
