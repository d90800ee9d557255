/*
 * Turns saved indices into a Look and applies it to an avatar's model. StoredLook checks the
 * indices against the lists of that very model, and both forms of Dress end in DressAs, which sets
 * the textures and then the items. The costume is not applied there: DressCostume does that
 * separately, from the save. The cat type decides which list of coats a skin index refers to.
 */
#include "game/cat/avatar/dressing.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/cat/avatar/costumes.h"
#include "game/cat/avatar/equipment.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/avatar/skin_controller.h"
#include "game/foundation/save_keys.h"

namespace game::inline cat {
namespace {

constexpr int kFreeCollar = 1;

// `firstRun` serves both as the value for a key that is not in the save and as the replacement for
// a bad one. It is returned untested, so it has to be a valid index itself.
int StoredIndex(std::string_view key, size_t count, int firstRun = 0) {
    const int index = Use<Store>().GetInt(key, firstRun);
    if (index >= 0 && static_cast<size_t>(index) < count) return index;
    LogError("The saved \"{}\" is {}, which does not exist; {} is used instead.", key, index, firstRun);
    return firstRun;
}

/// The others are hidden, or what was only tried on in the shop would be worn along with it.
void ShowOnly(const Equipment::Items& items, int shown) {
    // An index outside the list matches no item, so that everything in it is hidden.
    for (int index = 0; index < std::ssize(items); ++index) items[index]->SetActive(index == shown);
}

bool IsOldType() {
    return StoredCatType() == static_cast<int>(PlayerSetup::Weight::non);
}

const SkinController::Textures& Coats(const SkinController& skin, bool oldType) {
    return oldType ? skin.textury : skin.noveTextury;
}

// The free collar overrides the chosen one. With collar 0 and freeCollar set, collar 1 is shown
// and may carry a pendant; with collar 0 alone, the pendant becomes 0. A model that has no collar
// 1 ignores the free collar.
void DressNeck(Equipment& equipment, const Look& look) {
    const bool freeCollar = look.freeCollar && equipment.collars.size() > kFreeCollar;
    const int collar = freeCollar ? kFreeCollar : look.collar;
    ShowOnly(equipment.collars, collar);
    ShowOnly(equipment.pendants, collar != 0 ? look.pendant : 0);
    if (equipment.collars.size() <= kFreeCollar) return;

    MeshRenderer* renderer = equipment.collars[kFreeCollar]->GetInChildren<MeshRenderer>();
    if (!renderer) return;
    // The material must be remembered before the first swap. Later calls find it filled and leave
    // it alone, or they could store the free collar's material as the bought one.
    if (!equipment.boughtCollarMaterial) equipment.boughtCollarMaterial = renderer->material;
    renderer->material = freeCollar ? *Asset<Material>("freeCollar") : *equipment.boughtCollarMaterial;
}

}

int StoredCatType() {
    return StoredIndex(keys::kCatType, PlayerSetup::kAvatarCount, static_cast<int>(PlayerSetup::Weight::Default));
}

// Only reads the save: a replaced index is not written back. The old type gets clothes 0, as
// DressAs puts no clothes on it. The costume is taken unchecked, because Costumes::Set does its
// own range test.
Look StoredLook(Object& model) {
    const SkinController& skin = *Ref(model.Get<SkinController>());
    Equipment& equipment = *Ref(model.Get<Equipment>());
    Look look{
        .skin = StoredIndex(keys::kSkin, Coats(skin, IsOldType()).size()),
        .clothes = IsOldType() ? 0 : StoredIndex(keys::kClothes, skin.TexturyOblecky.size()),
        .flag = StoredIndex(keys::kFlag, equipment.flags.size()),
        .glasses = StoredIndex(keys::kGlasses, equipment.Glasses().size()),
        .hat = StoredIndex(keys::kHat, equipment.Hats().size()),
        .collar = StoredIndex(keys::kCollar, equipment.collars.size()),
        .costume = Use<Store>().GetInt(keys::kCostume, Costumes::kNone),
        .freeCollar = Use<Store>().GetInt(keys::kFreeCollar) == 1,
    };
    // Without a collar the pendant keeps its default of 0, and its saved index is not even read,
    // so a bad one is not logged.
    if (look.collar != 0 || look.freeCollar) look.pendant = StoredIndex(keys::kPendant, equipment.pendants.size());
    return look;
}

void Dress(Object& model) {
    Dress(model, StoredLook(model));
}

void Dress(Object& model, const Look& look) {
    DressAs(model, look, StoredCatType());
}

void DressAs(Object& model, const Look& look, int catType) {
    const bool oldType = catType == static_cast<int>(PlayerSetup::Weight::non);
    const SkinController& skin = *Ref(model.Get<SkinController>());
    if (!oldType) skin.SetClothes(look.clothes);
    // `at` checks the range, so a look that does not come from StoredLook needs a skin index valid
    // for this cat type's coats.
    skin.SetMainTexture(Coats(skin, oldType).at(look.skin));
    Equipment& equipment = *Ref(model.Get<Equipment>());
    ShowOnly(equipment.flags, look.flag);
    ShowOnly(equipment.Glasses(), look.glasses);
    ShowOnly(equipment.Hats(), look.hat);
    DressNeck(equipment, look);
}

void DressCostume(Object& model) {
    Ref(model.Get<Costumes>())->Set(Use<Store>().GetInt(keys::kCostume, Costumes::kNone));
}

}
