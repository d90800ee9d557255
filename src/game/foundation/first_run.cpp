#include "game/foundation/first_run.h"

#include "engine/scene/type.h"
#include "game/foundation/game_config.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/save_repair.h"
#include "game/foundation/texts/localization_manager.h"
#include "services/device/device.h"

namespace game::inline foundation {
namespace {

using namespace keys;

/// The items of a family from `first` to `last`, of which those below `free` are owned from the start.
struct Items {
    std::string_view family;
    int first;
    int last;
    int free;
};

/// What one version of the game added to the save. It is written only if its `guard` is missing.
struct Group {
    std::string_view guard;
    std::vector<std::pair<std::string_view, StoreValue>> values;
    std::vector<Items> items;
};

std::vector<Group> Groups() {
    return {
        {kAdCounter,
         {{kAdCounter, 0},
          {kSkin, 0},
          {"showToast", 0},
          {"remindValue", 0},
          {kCoins, GameSetting::GetInitialCoins()},
          {kQuality, 0.0f},
          {kSoundVolume, 1.0f},
          {kMusicVolume, 0.8f},
          {kPromotion, 0},
          {kHat, 0}},
         {{kSkin, 2, 8, 0}, {kHouse, 0, 4, 0}, {kHat, 0, 17, 2}}},
        {kLanguage, {{kLanguage, 0}, {kSinglePlayer, 0}, {kHat, 0}, {kHouse, 0}, {kPickLanguage, 1}}},
        {"1", {}, {{kSkin, 0, 1, 2}}},
        {kGlasses,
         {{kGlasses, 0}, {kFlag, 0}, {kCollar, 0}, {kPendant, 0}},
         {{kGlasses, 0, 34, 1}, {kFlag, 0, 27, 1}, {kCollar, 0, 26, 1}, {kPendant, 0, 16, 1}}},
        {kCatType, {{kCatType, 1}, {kClothes, 0}}, {{kSkin, 9, 14, 0}, {kClothes, 0, 4, 1}}},
        {"removeads", {{"removeads", 0}}},
        {kServer, {{kServer, 0}}},
        {kLoginName, {{kLoginName, ""}}},
    };
}

}

int GameSetting::GetInitialCoins() {
    return Use<GameConfig>().startingCoins;
}

void GameSetting::OnCreate() {
    LocalizationManager::Instance().LoadSystemLanguage();
    Store& store = Use<Store>();
    RepairSave(store);
    // What could be read of a damaged save is filled in around, never overwritten, or coins and items would be lost.
    const bool salvaged = store.GetCondition() == Store::Condition::Damaged;
    const auto write = [&](std::string_view key, StoreValue value) {
        if (!salvaged || !store.Has(key)) store.Set(key, std::move(value));
    };
    for (const Group& group : Groups()) {
        if (store.Has(group.guard)) continue;
        for (const auto& [key, value] : group.values) write(key, value);
        for (const Items& items : group.items) {
            for (int item = items.first; item <= items.last; ++item)
                write(Owned(items.family, item), item < items.free);
        }
    }
}

void GetMemory::Describe(Type<GetMemory>& type) {
    type.Field("memory", &GetMemory::memory);
}

void GetMemory::OnStart() {
    memory = Use<Device>().memoryMb;
    Use<Store>().SetInt(kMemory, memory);
}

}
