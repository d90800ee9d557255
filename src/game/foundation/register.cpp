/*
 * Sets up what the foundation code needs before scenes can use it. The world receives one
 * GameConfig, read from the settings, and the Types service receives the component classes, each
 * paired with a name. Both Settings and Types are fetched through Use, so they have to exist
 * before this runs. ServiceLocator and LocalizationManager do not appear here because they are
 * created in the world by Ensure when first asked for.
 */
#include "game/foundation/register.h"

#include "engine/scene/settings.h"
#include "engine/scene/types.h"
#include "game/foundation/additive_scenes.h"
#include "game/foundation/billboards.h"
#include "game/foundation/controls/easy_button.h"
#include "game/foundation/controls/input_container.h"
#include "game/foundation/controls/joystick.h"
#include "game/foundation/controls/screen_pad.h"
#include "game/foundation/controls/touch_canvas_helper.h"
#include "game/foundation/developer_tools.h"
#include "game/foundation/effects/effect_item_disabler.h"
#include "game/foundation/effects/water_splash.h"
#include "game/foundation/f10_level_win.h"
#include "game/foundation/first_run.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/loading.h"
#include "game/foundation/pool.h"
#include "game/foundation/scene_prefabs.h"
#include "game/foundation/scene_rules.h"
#include "game/foundation/sounds/music_player.h"
#include "game/foundation/sounds/sounds_manager.h"
#include "game/foundation/texts/localized_labels.h"
#include "game/foundation/tween.h"

namespace game::inline foundation {

void RegisterFoundation(World& world) {
    // The config is read once, from the "game" section, and the world keeps that result; code that
    // changes the settings afterwards does not go through here again.
    world.Add<GameConfig>(Use<Settings>().Read<GameConfig>("game"));

    Types& types = Use<Types>();
    // Each string repeats the spelling of its class, letter case included, and the list runs
    // alphabetically without regard to case. A new component of this folder needs its own line,
    // and renaming a class means changing both the template argument and the string.
    types.Add<AdditiveSceneHelper>("AdditiveSceneHelper");
    types.Add<Billboard>("Billboard");
    types.Add<BillboardLaub>("BillboardLaub");
    types.Add<DevCheats>("DevCheats");
    types.Add<DisableOnScene>("DisableOnScene");
    types.Add<DoNotDestroy>("DoNotDestroy");
    types.Add<EasyButton>("EasyButton");
    types.Add<EffectItemDisabler>("EffectItemDisabler");
    types.Add<F10LevelWin>("F10LevelWin");
    types.Add<GameController>("GameController");
    types.Add<GameSetting>("GameSetting");
    types.Add<GetMemory>("GetMemory");
    types.Add<InputContainer>("InputContainer");
    types.Add<JoystickActivityControlScript>("JoystickActivityControlScript");
    types.Add<JoystickScript>("JoystickScript");
    types.Add<Loading>("Loading");
    types.Add<Loadscene>("Loadscene");
    types.Add<LocalizationCtext>("LocalizationCtext");
    types.Add<LocalizedText>("LocalizedText");
    types.Add<LocalizedTextWIGO>("LocalizedTextWIGO");
    types.Add<MusicPlayer>("MusicPlayer");
    types.Add<ParticlePool>("ParticlePool");
    types.Add<Pool>("Pool");
    types.Add<SaveNotice>("SaveNotice");
    types.Add<ScenePrefabs>("ScenePrefabs");
    types.Add<ScreenPad>("ScreenPad");
    // The class itself is spelt in lower case, so the string is too.
    types.Add<screenshots>("screenshots");
    types.Add<SoundsManager>("SoundsManager");
    types.Add<StickPad>("StickPad");
    types.Add<StoryLabelFormatter>("StoryLabelFormatter");
    types.Add<TestingUtilities>("TestingUtilities");
    types.Add<TouchCanvasHelper>("TouchCanvasHelper");
    types.Add<TouchZoneScript>("TouchZoneScript");
    types.Add<Tween>("Tween");
    types.Add<UIPool>("UIPool");
    types.Add<WaterSplash>("WaterSplash");
}

}
