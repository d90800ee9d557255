/*
 * Adds the creature components to the shared `Types`, each under a string that matches its class
 * name. `PreyBase` is not among them, as it serves as a base that others extend.
 */
#include "game/world/creatures/register.h"

#include "engine/scene/types.h"
#include "game/world/creatures/bird_scary.h"
#include "game/world/creatures/boss_rat.h"
#include "game/world/creatures/current_position.h"
#include "game/world/creatures/dolphin.h"
#include "game/world/creatures/enemy_life.h"
#include "game/world/creatures/follow.h"
#include "game/world/creatures/mouse.h"
#include "game/world/creatures/nav_mesh_controller.h"
#include "game/world/creatures/prey.h"
#include "game/world/creatures/reactions.h"
#include "game/world/creatures/spider.h"

namespace game::inline world {

// The world passed in is not used. The strings do not follow the classes by themselves: renaming a
// class leaves its registered name as it was until that is changed here.
void RegisterCreatures(World&) {
    Types& types = Use<Types>();
    types.Add<BirdScary>("BirdScary");
    types.Add<BossRat>("BossRat");
    types.Add<CurrentPosition>("CurrentPosition");
    types.Add<CurrentPTrigger>("CurrentPTrigger");
    types.Add<Dolphin>("Dolphin");
    types.Add<EnemyLife>("EnemyLife");
    types.Add<Follow>("Follow");
    types.Add<Mouse>("Mouse");
    types.Add<NavMeshController>("NavMeshController");
    types.Add<NotRat>("NotRat");
    types.Add<PassAnimationEvent>("PassAnimationEvent");
    types.Add<PavoukLife>("PavoukLife");
    types.Add<Prey>("Prey");
    types.Add<SwichStateAi>("SwichStateAi");
}

}
