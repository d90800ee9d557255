#include "tools/driver/random_input.h"
#include "game/foundation/scene_names.h"
#include "support/test_game.h"

namespace game {
namespace {

/// Long enough to open a screen or two of a menu, or to get the cat into some trouble.
constexpr int kQuickFrames = 300;
constexpr int kThoroughFrames = 3600;

std::vector<std::string> BuiltScenes() {
    std::vector<std::string> scenes;
    for (const Node& scene : Node::Load(ShareFolder() / "assets/settings/scenes.yaml")) scenes.push_back(scene.Key());
    return scenes;
}

/// A scene and a seed.
using Run = std::tuple<std::string, int>;

class RandomInputOn : public TestGame, public testing::WithParamInterface<Run> {
protected:
    void Play(int frames) {
        const auto& [scene, seed] = GetParam();
        // The boot scene is where the game starts, and is played from there, menu and all.
        if (scene != kBootScene) EnterLevel(scene);
        RandomInput(*driver, seed).Play(frames);
        driver->Step(kStillFrames);
    }

    /// For what was left falling or flying when the fingers let go.
    static constexpr int kStillFrames = 120;
};

using Quickly = RandomInputOn;
using Thoroughly = RandomInputOn;

TEST_P(Quickly, NeitherBreaksNorLogsAnError) {
    Play(kQuickFrames);
}

TEST_P(Thoroughly, NeitherBreaksNorLogsAnError) {
    Play(kThoroughFrames);
}

std::string RunName(const testing::TestParamInfo<Run>& info) {
    std::string name = fmt::format("{}_seed{}", std::get<0>(info.param), std::get<1>(info.param));
    std::ranges::replace(name, ' ', '_');
    return name;
}

// The menu, a house, the park of rides, the dance club and the lobby.
INSTANTIATE_TEST_SUITE_P(Scenes, Quickly,
                         testing::Combine(testing::Values(std::string(kMenuScene), std::string(kFirstLevel),
                                                          std::string(kParkLevel), std::string(kDanceScene),
                                                          std::string(kLobbyScene)),
                                          testing::Values(1, 2)),
                         RunName);

// Every scene of the build, for a minute each; run on demand, as the testing page says.
INSTANTIATE_TEST_SUITE_P(DISABLED_Scenes, Thoroughly,
                         testing::Combine(testing::ValuesIn(BuiltScenes()), testing::Values(3, 4, 5)), RunName);

}
}
