/*
 * Enters the quest components in the engine's type registry, each under a text name that equals
 * its class name. The first entries are the quests' records, managers and HUD parts, and the rest
 * are the seeds. A new component class of this kind needs its header above and an entry here.
 */
#include "game/quests/register.h"

#include "engine/scene/types.h"
#include "game/quests/hud/quest_marker.h"
#include "game/quests/hud/quest_ui_controller.h"
#include "game/quests/hud/ui_item_quest.h"
#include "game/quests/inventory.h"
#include "game/quests/quest_event_manager.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quests_maker.h"
#include "game/quests/seeds/accept_seeds.h"
#include "game/quests/seeds/contact_seeds.h"
#include "game/quests/seeds/prey_seeds.h"
#include "game/quests/seeds/quest_condition.h"
#include "game/quests/seeds/touch_seeds.h"

namespace game::inline quests {

// The world is not used: the types go into the registry that Use returns.
void RegisterQuests(World&) {
    Types& types = Use<Types>();
    // The text is a key of its own. Renaming the class does not change it, and whatever looks the
    // type up by name depends on it staying the same.
    types.Add<ActivityQuest>("ActivityQuest");
    types.Add<Collectible>("Collectible");
    types.Add<Inventory>("Inventory");
    types.Add<QuestCondition>("QuestCondition");
    types.Add<QuestEventManager>("QuestEventManager");
    types.Add<QuestManager>("QuestManager");
    types.Add<QuestMarker>("QuestMarker");
    types.Add<QuestsMaker>("QuestsMaker");
    types.Add<QuestUIController>("QuestUIController");
    types.Add<UIItemQuest>("UIItemQuest");
    // From here on come the seeds. Their shared base QuestSeedOffer has no entry, only the classes
    // derived from it.
    types.Add<QuestSeed>("QuestSeed");
    types.Add<QuestSeed2Accept>("QuestSeed2Accept");
    types.Add<QuestSeedCatchMice>("QuestSeedCatchMice");
    types.Add<QuestSeedCatchPrey>("QuestSeedCatchPrey");
    types.Add<QuestSeedCollision>("QuestSeedCollision");
    types.Add<QuestSeedDestroyMonitor>("QuestSeedDestroyMonitor");
    types.Add<QuestSeedDrop>("QuestSeedDrop");
    types.Add<QuestSeedDropKinematic>("QuestSeedDropKinematic");
    types.Add<QuestSeedKill>("QuestSeedKill");
    types.Add<QuestSeedKnock>("QuestSeedKnock");
    types.Add<QuestSeedLanding>("QuestSeedLanding");
    types.Add<QuestSeedMessFood>("QuestSeedMessFood");
    types.Add<QuestSeedOpen>("QuestSeedOpen");
    types.Add<QuestSeedOpenWater>("QuestSeedOpenWater");
    types.Add<QuestSeedPlayInstrument>("QuestSeedPlayInstrument");
    // This class adds nothing to QuestSeedOffer, but it needs its own entry to be found under this
    // name.
    types.Add<QuestSeedScratching>("QuestSeedScratching");
    types.Add<QuestSeedTouch>("QuestSeedTouch");
    types.Add<QuestSeedTouchDelayed>("QuestSeedTouchDelayed");
    types.Add<QuestSeedVase>("QuestSeedVase");
    types.Add<QuestSeedVehicle>("QuestSeedVehicle");
    types.Add<QuestSeedWallImage>("QuestSeedWallImage");
}

}
