/*
 * Reacts to developer keys in the frame callbacks: scene jumps go to the scene loader, the coin
 * refill goes to the store, and a screenshot runs as a routine. The cheats are also registered as
 * named methods, so they can be called without a key. `TestingUtilities` does nothing until
 * Initialize is called.
 */
#include "game/foundation/developer_tools.h"

#include "engine/core/bitmap.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "services/device/device.h"

namespace game::inline foundation {
namespace {

constexpr int kFullPurse = 50000;
/// The first is for every number that has none.
constexpr std::array<std::string_view, 8> kNumberedScenes{
    "Asia1",    "ForestA", "ForestB", "AlpineWoodlandA", "AlpineWoodlandB", "AlpineWoodlandC", "TundraSeriaA_part2",
    kDanceScene};

}

void DevCheats::Describe(Type<DevCheats>& type) {
    type.Method("Christmas", &DevCheats::Christmas)
        .Method("AddCoins", &DevCheats::AddCoins)
        .Method("Load", &DevCheats::Load)
        .Method("t0", &DevCheats::t0);
}

void DevCheats::OnFrame() {
    if (Use<Input>().Down(Key::F12)) Christmas();
    if (Use<Input>().Down(Key::C)) AddCoins();
}

void DevCheats::Christmas() {
    Use<Scenes>().Load(kHolidayLevel);
}

void DevCheats::AddCoins() {
    // This sets the balance and does not add to it: a purse of 60000 drops to 50000.
    Use<Store>().SetInt(keys::kCoins, kFullPurse);
    Use<Store>().Flush();
}

void DevCheats::Load(int param) {
    // Entry 0 is the fallback, so 0, negative numbers and anything from 8 up load "Asia1", while 7
    // loads the last entry.
    const bool known = param > 0 && param < std::ssize(kNumberedScenes);
    Use<Scenes>().Load(kNumberedScenes[known ? param : 0]);
}

void DevCheats::t0() {
    Use<Scenes>().Load("FerrowHouse9");
    Use<Scenes>().Load("Tundra1");
}

void screenshots::OnFrame() {
    if (Use<Input>().Down(Key::G)) Run(Take());
}

Routine screenshots::Take() {
    // The capture waits for the end of the frame, so that it shows a finished picture. The counter
    // is raised before use, so the first file is screen1.png.
    co_await FrameEnd();
    const auto file = Use<Device>().dataFolder / fmt::format("screen{}.png", ++counter);
    WriteFile(file, Use<Renderer>().Capture().ToPng());
    LogInfo("Saved {}", file.string());
}

void TestingUtilities::Describe(Type<TestingUtilities>& type) {
    type.Field("characterController", &TestingUtilities::characterController)
        .Field("isInitialized", &TestingUtilities::isInitialized)
        .Method("Initialize", &TestingUtilities::Initialize);
}

void TestingUtilities::Initialize() {
    // Call this only once a game controller exists and its player is set, because both are
    // dereferenced here.
    characterController = GameController::Instance()->player->Owner().GetInParents<CharacterController>();
    isInitialized = true;
}

}
