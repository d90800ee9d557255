#include "game/world/breakables/destructible.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"

namespace game::inline world {
namespace {

constexpr float kFindCatAfter = 0.5f;
/// In metres a second.
constexpr float kBreaksAbove = 3;
/// The seconds after which pieces lie still and stop colliding.
constexpr float kSettleAfter = 3;
/// How fast pieces part from one another, against the speed of the blow.
constexpr float kBurst = 0.3f;

void Retire(Object& pieces) {
    for (Body* body : pieces.GetAllInChildren<Body>()) body->After(kSettleAfter, &Component::Remove);
    for (Collider* collider : pieces.GetAllInChildren<Collider>()) collider->After(kSettleAfter, &Component::Remove);
}

}

void Destructible::Describe(Type<Destructible>& type) {
    type.Field("fracturedPrefab", &Destructible::fracturedPrefab)
        .Field("puff", &Destructible::puff)
        .Field("kocka", &Destructible::kocka)
        .Field("removeShards", &Destructible::removeShards)
        .Field("breakSound", &Destructible::breakSound)
        .Field("trpaslik", &Destructible::trpaslik);
}

void Destructible::OnCreate() {
    After(kFindCatAfter, &Destructible::FindCat);
    if (!breakSound.empty()) Use<Audio>().Takes(breakSound);
}

void Destructible::OnContact(const Contact& contact) {
    if (glm::length(contact.relativeVelocity) > kBreaksAbove) {
        dir = contact.relativeVelocity;
        if (kocka) Break();
    }
    NotePush(contact);
    if (trpaslik && contact.other.Owner().HasTag("Player")) Break();
}

void Destructible::Break() {
    if (std::exchange(frac, true)) return;
    Reward();
    Object& whole = Owner();
    const Body* body = Get<Body>();
    if (puff.IsSet()) Instantiate(puff, {.position = body ? body->CenterOfMass() : whole.Position()});
    // It goes only at the end of the frame, and its pieces must not meet it meanwhile.
    for (Collider* collider : whole.GetAll<Collider>()) collider->SetEnabled(false);
    if (!breakSound.empty()) Use<Audio>().PlayAt(Use<Audio>().Draw(breakSound), whole.Position());
    if (Object* pieces = Instantiate(fracturedPrefab, {.position = whole.Position(), .rotation = whole.Rotation()})) {
        pieces->SetLocalScale(whole.Scale());
        Fling(*pieces);
        Retire(*pieces);
        pieces->Destroy(removeShards);
    }
    whole.SetActive(false);
    whole.Destroy();
}

void Destructible::Fling(Object& pieces) const {
    const auto bodies = pieces.GetAllInChildren<Body>();
    Vec3 middle{0};
    for (const Body* body : bodies) middle += body->Owner().Position() / static_cast<float>(bodies.size());
    for (Body* body : bodies) {
        // Every piece takes the blow as a kilogram would; by its own few grams it would fly off like a bullet.
        body->AddForceAt(-dir, Owner().Position(), ForceMode::VelocityChange);
        const Vec3 outwards = Normalized(body->Owner().Position() - middle);
        body->AddForce(outwards * glm::length(dir) * kBurst, ForceMode::VelocityChange);
    }
}

}
