/*
 * Entering the trigger raises a quest event and starts a repeating timer on zapal, which lights
 * one flame a call. Once index reaches the end of the list, zapal stops the timer and schedules
 * vypni to put them all out.
 */
#include "game/world/props/warehouse_fire.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/foundation/save_keys.h"
#include "game/quests/quest_event_manager.h"

namespace game::inline world {
namespace {

constexpr std::string_view kQuestName = "BurnWarehouse";
constexpr float kFirstFlameAfter = 1;
constexpr float kSpreadEvery = 3;
/// How long the whole stack burns once every flame has caught.
constexpr float kBurnsOutAfter = 30;

}

void horeni2::Describe(Type<horeni2>& type) {
    type.Field("ohne", &horeni2::ohne)
        .Field("done", &horeni2::done)
        .Field("index", &horeni2::index)
        .Method("zapal", &horeni2::zapal)
        .Method("vypni", &horeni2::vypni);
}

void horeni2::OnCreate() {
    isInitialized = IsSinglePlayer();
}

void horeni2::OnTriggerEnter(Collider& other) {
    if (!isInitialized || done || !other.Owner().HasTag("Player")) return;
    // Set before anything starts, so that entering again neither raises the event nor starts a
    // second timer.
    done = true;
    QuestEventManager::TriggerEvent(kQuestName);
    Repeat(kFirstFlameAfter, kSpreadEvery, &horeni2::zapal);
}

void horeni2::zapal() {
    if (index < static_cast<int>(ohne.size())) {
        // An empty reference still uses up its turn.
        if (Ref<Object>& flame = ohne[static_cast<size_t>(index)]) flame->SetActive(true);
        ++index;
    }
    // With three flames, they catch at 1, 4 and 7 seconds, and all go out at 37.
    if (index < static_cast<int>(ohne.size())) return;
    Cancel(&horeni2::zapal);
    After(kBurnsOutAfter, &horeni2::vypni);
}

void horeni2::vypni() {
    for (Ref<Object>& flame : ohne) {
        if (flame) flame->SetActive(false);
    }
}

}
