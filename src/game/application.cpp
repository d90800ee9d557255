/*
 * Puts the whole game together: engine systems first, then the services, then the game's own
 * types, and last the first scene, which can rely on all of them. Nearly everything is reached
 * through the world, so the order of the calls is the order in which things become available.
 * Afterwards this code only passes on pausing and quitting, so that components can save before the
 * store is written or the world goes away.
 */
#include "game/application.h"

#include "engine/animation/register.h"
#include "engine/audio/audio.h"
#include "engine/audio/register.h"
#include "engine/camera/register.h"
#include "engine/input/input.h"
#include "engine/input/register.h"
#include "engine/navigation/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/settings.h"
#include "engine/ui/register.h"
#include "game/achievements/register.h"
#include "game/cat/avatar/register.h"
#include "game/cat/register.h"
#include "game/cat/standalone/register.h"
#include "game/commerce/register.h"
#include "game/dance/register.h"
#include "game/foundation/f10_level_win.h"
#include "game/foundation/register.h"
#include "game/menu/register.h"
#include "game/multiplayer/avatar/register.h"
#include "game/multiplayer/match/register.h"
#include "game/multiplayer/register.h"
#include "game/multiplayer/views/register.h"
#include "game/quests/register.h"
#include "game/world/breakables/register.h"
#include "game/world/characters/register.h"
#include "game/world/creatures/register.h"
#include "game/world/display/register.h"
#include "game/world/holiday/register.h"
#include "game/world/interactives/register.h"
#include "game/world/park/register.h"
#include "game/world/props/register.h"
#include "game/world/rides/register.h"
#include "game/world/spawning/register.h"
#include "game/world/water/register.h"
#include "services/ads/house_ads.h"
#include "services/ads/house_billboards.h"
#include "services/ads/house_jingle.h"
#include "services/consent/local_consent.h"
#include "services/http/curl_http.h"
#include "services/links/system_links.h"
#include "services/notifications/local_schedule.h"
#include "services/purchases/test_store.h"
#include "services/store/store.h"

namespace game {
namespace {

/// Systems take their turns in a frame's stages in this order.
void AddEngine(World& world, const Launch& launch, std::unique_ptr<Display> window) {
    // Input goes ahead of the interface, which has to come after it in a frame.
    RegisterInput(world);
    RegisterPhysics(world);
    RegisterNavigation(world);
    RegisterAnimation(world);
    RegisterCamera(world);
    RegisterAudio(world);
    // The output is chosen at launch, so a silent run still has an Audio system and callers such
    // as SetPaused need no check.
    world.Add<Audio>(launch.audible ? Audio::Output::Speakers : Audio::Output::None);
    RegisterRender(world);
    // The renderer must be registered by now. Given a window, it takes over the ownership; without
    // one, it draws offscreen at the size asked for at launch.
    window ? Use<Renderer>().SetDisplay(std::move(window)) : Use<Renderer>().SetOffscreenSize(launch.screen);
    // A Ui connects its painting to the renderer in its constructor only, and does without if
    // there is none. Registered ahead of the renderer, it could miss that connection and never be
    // painted.
    RegisterUi(world);
}

// The services are provided as shared objects, which the rest of the game looks up by interface,
// so another implementation can be put in here without touching the callers.
void AddServices(World& world, const Launch& launch) {
    world.Add<Device>(launch.device);
    world.Add<Store>(launch.device.dataFolder);
    world.Provide<Http>(std::make_shared<CurlHttp>());
    // No consent, advertising or payment provider is connected: the game's own stand in for them.
    const auto houseAds = Use<Settings>().Read<HouseAdsSettings>("house_ads");
    world.Provide<Consent>(std::make_shared<LocalConsent>(houseAds.reachable));
    world.Provide<Mediation>(std::make_shared<HouseAds>(houseAds));
    world.Provide<AudioAds>(std::make_shared<HouseJingle>(houseAds.reachable));
    world.Provide<Billboards>(std::make_shared<HouseBillboards>(houseAds.reachable, houseAds.billboards));
    world.Provide<Purchases>(
        std::make_shared<TestStore>(Use<Settings>().Read<StoreSettings>("store"), launch.device.dataFolder));
    // Has to follow the Provide above, as Use looks up what was provided there.
    Use<Purchases>().Initialize("production");
    world.Provide<Links>(std::make_shared<SystemLinks>(!launch.opensLinks));
    world.Provide<Notifications>(std::make_shared<LocalSchedule>(launch.device.dataFolder));
}

// Runs before any scene is loaded, so that the component types are known by the time a scene asks
// for them. A new group of components needs its call here.
void AddGame(World& world) {
    RegisterFoundation(world);
    RegisterAchievements(world);
    RegisterCommerce(world);
    RegisterMultiplayer(world);
    RegisterAvatar(world);
    RegisterCat(world);
    RegisterMenu(world);
    RegisterNetworkViews(world);
    RegisterNetworkedAvatar(world);
    RegisterMatch(world);
    RegisterRoomTalk(world);
    RegisterStandaloneMovers(world);
    RegisterDance(world);
    RegisterBreakables(world);
    RegisterCreatures(world);
    RegisterSpawning(world);
    RegisterWater(world);
    RegisterInteractives(world);
    RegisterHoliday(world);
    RegisterLevelProps(world);
    RegisterRides(world);
    RegisterPark(world);
    RegisterCharacterReactions(world);
    RegisterQuests(world);
    RegisterDisplayComponents(world);
}

}

Application::Application(const Launch& launch, std::unique_ptr<Display> window)
    : world({.extraAssets = launch.extraAssets,
             .settings = launch.device.dataFolder / "settings.yaml",
             .variant = launch.variant,
             .seed = launch.seed}) {
    AddEngine(world, launch, std::move(window));
    AddServices(world, launch);
    AddGame(world);
    // Connected once the engine and services exist, since SetPaused uses both the audio and the
    // store.
    pausing = Use<Input>().appPaused.Connect([this](bool paused) { SetPaused(paused); });

    Scenes& scenes = Use<Scenes>();
    // The scene at index 0 of the list is where the game begins. It is loaded and advanced within
    // the constructor, ahead of F10LevelWin.
    scenes.Load(scenes.NameAt(0));
    scenes.Advance();
    F10LevelWin::Create();
}

// The members are still whole while this body runs, so components can save on quitting, as
// AchievementsManager does through the store.
Application::~Application() {
    world.NotifyQuit();
}

void Application::SetPaused(bool paused) {
    // The exchange returns the old state, so a repeated signal stops here: a second true finds
    // true already stored and neither notifies nor commits again.
    if (std::exchange(isPaused, paused) == paused) return;
    Use<Audio>().SetSuspended(paused);
    world.NotifyPause(paused);
    // Comes after the notice, because components write their records to the store in answer to it;
    // committed earlier, those would miss the disk. Resuming sends the notice too, but does not
    // commit.
    if (paused) Use<Store>().Commit();
}
}
