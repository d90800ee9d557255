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

int StoredIndex(std::string_view key, size_t count, int firstRun = 0) {
    const int index = Use<Store>().GetInt(key, firstRun);
    if (index >= 0 && static_cast<size_t>(index) < count) return index;
    LogError("The saved \"{}\" is {}, which does not exist; {} is used instead.", key, index, firstRun);
    return firstRun;
}

/// The others are hidden, or what was only tried on in the shop would be worn along with it.
void ShowOnly(const Equipment::Items& items, int shown) {
    for (int index = 0; index < std::ssize(items); ++index) items[index]->SetActive(index == shown);
}

int ShowStored(const Equipment::Items& items, std::string_view key) {
    const int index = StoredIndex(key, items.size());
    ShowOnly(items, index);
    return index;
}

void DressNeck(const Equipment& equipment) {
    const bool hasCollar = ShowStored(equipment.collars, keys::kCollar) != 0;
    ShowOnly(equipment.pendants, hasCollar ? StoredIndex(keys::kPendant, equipment.pendants.size()) : 0);

    if (Use<Store>().GetInt(keys::kFreeCollar) != 1 || equipment.collars.size() <= kFreeCollar) return;
    ShowOnly(equipment.collars, kFreeCollar);
    Ref(equipment.collars[kFreeCollar]->GetInChildren<MeshRenderer>())->material = *Asset<Material>("freeCollar");
}

void DressBody(const SkinController& skin) {
    const bool isOldType = StoredCatType() == static_cast<int>(PlayerSetup::Weight::non);
    if (!isOldType) skin.SetClothes(StoredIndex(keys::kClothes, skin.TexturyOblecky.size()));
    const SkinController::Textures& coats = isOldType ? skin.textury : skin.noveTextury;
    skin.SetMainTexture(coats.at(StoredIndex(keys::kSkin, coats.size())));
}

}

int StoredCatType() {
    return StoredIndex(keys::kCatType, PlayerSetup::kAvatarCount, static_cast<int>(PlayerSetup::Weight::Default));
}

void Dress(Object& model) {
    DressBody(*Ref(model.Get<SkinController>()));
    Equipment& equipment = *Ref(model.Get<Equipment>());
    ShowStored(equipment.flags, keys::kFlag);
    ShowStored(equipment.Glasses(), keys::kGlasses);
    ShowStored(equipment.Hats(), keys::kHat);
    DressNeck(equipment);
}

void DressCostume(Object& model) {
    Ref(model.Get<Costumes>())->Set(Use<Store>().GetInt(keys::kCostume, Costumes::kNone));
}

}
