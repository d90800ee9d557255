/*
 * Builds the full lists of hats and glasses from the model's own items, followed by those of a
 * separate template. Init does both at once, and Hats and Glasses call it first, so that callers
 * need not care whether OnCreate has run. Positions in these lists are the indices that the save
 * uses.
 */
#include "game/cat/avatar/equipment.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "game/cat/avatar/attachment_loader.h"

namespace game::inline cat {
namespace {

// The model's own items come first and keep their indices: with 10 of them, the first added one is
// number 10. An empty list is returned as it is, since its first item is needed to find where the
// additions belong.
Equipment::Items Extended(Equipment::Items items, std::string_view resourceName) {
    if (items.empty()) return items;
    const Equipment::Items more = Equipment::InstantiateAttachments(resourceName, *items.front()->Parent());
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

}

void Equipment::Describe(Type<Equipment>& type) {
    type.Field("collars", &Equipment::collars)
        .Field("pendants", &Equipment::pendants)
        .Field("flags", &Equipment::flags)
        .Field("_glasses", &Equipment::ownGlasses)
        .Field("_hats", &Equipment::ownHats)
        // A copy of an avatar has the added items already, and must know it.
        .Field("m_AllHats", &Equipment::allHats)
        .Field("m_AllGlasses", &Equipment::allGlasses);
}

Equipment::Items Equipment::InstantiateAttachments(std::string_view resourceName, const Object& sibling) {
    Object* holder = Instantiate(Asset<Template>(resourceName), {.parent = sibling.Parent()});
    if (!holder) return {};
    // The holder takes over the sibling's position and rotation, but keeps its own scale.
    holder->SetLocal(sibling.LocalPosition(), sibling.LocalRotation(), holder->LocalScale());

    Items items;
    for (const AttachmentLoader* loader : holder->GetAllInChildren<AttachmentLoader>(Include::Inactive)) {
        // An object without a reference gets no index, so the items after it move up by one.
        if (loader->HasReference()) items.emplace_back(loader->Owner());
    }
    return items;
}

void Equipment::Init() {
    // A filled hat list stands for both lists, and keeps a copied avatar from adding its items
    // twice.
    if (!allHats.empty()) return;
    allHats = Extended(ownHats, "NewHats");
    allGlasses = Extended(ownGlasses, "NewGlasses");
}

const Equipment::Items& Equipment::Hats() {
    Init();
    return allHats;
}

const Equipment::Items& Equipment::Glasses() {
    Init();
    return allGlasses;
}

}
