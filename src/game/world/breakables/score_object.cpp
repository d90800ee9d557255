#include "game/world/breakables/score_object.h"

#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/cat/kockaskript.h"

namespace game::inline world {
namespace {

/// In metres a second.
constexpr float kPaysAbove = 3.5f;
/// The cat, floors and water are known by their tags, and the game would break without them.
constexpr std::string_view kVitalTags[] = {"Player", "podlaha", "Water", "Pool", "DynamicWaterPlaneCollider"};

}

void ScoreObject::OnContact(const Contact& contact) {
    if (glm::length(contact.relativeVelocity) <= kPaysAbove) return;
    const Object* player = FindByTag("Player");
    if (auto* cat = player ? player->Get<kockaskript>() : nullptr) cat->odmena(0);
    Object& other = contact.other.Owner();
    if (std::ranges::count(kVitalTags, other.Tag()) == 0) other.SetTag(kUntagged);
}

}
