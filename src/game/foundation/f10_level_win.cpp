/*
 * Keeps a single object alive across scene loads that watches for F10 and, in a level, tells the
 * cat to finish.
 */
#include "game/foundation/f10_level_win.h"

#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/scene/instantiate.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/scene_names.h"

namespace game::inline foundation {

void F10LevelWin::Create() {
    if (!instance) CreateObject("F10LevelWin").Add<F10LevelWin>();
}

void F10LevelWin::OnCreate() {
    // A second copy removes itself and leaves `instance` pointing at the first.
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossLoads();
}

void F10LevelWin::OnFrame() {
    if (Use<Input>().Down(Key::F10)) CompleteCurrentLevel();
}

void F10LevelWin::CompleteCurrentLevel() {
    if (!IsLevelScene(ActiveSceneName())) return;
    const GameController* controller = GameController::Instance();
    // The controller's player is preferred; without one the scene is searched, and if that finds
    // no cat either, F10 does nothing.
    kockaskript* cat = controller && controller->player ? controller->player.Get() : FindComponent<kockaskript>();
    if (cat) cat->ukazKonec();
}

}
