#pragma once

#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "support/test_game.h"

namespace game {

/// The game in a level that has nothing but a floor and the cat.
class TestLevel : public TestGame {
protected:
    explicit TestLevel(const DriverOptions& options = {}) : TestGame(options) {}

    /// Makes such a level, unless the build has one of that name, and waits for the cat to be ready in it.
    void EnterBareLevel(const std::string& name = "cellar") {
        AddBareLevel(name);
        EnterLevel(name);
        driver->Step(5);
    }

    void AddBareLevel(const std::string& name) const {
        Write("bare.yaml", R"(objects:
            - {name: Floor, tag: podlaha, BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}
            - {name: PlayerSpawn, position: [0, 0.01, -5]}
            - {name: GameType, typhry: {}})");
        if (Use<Scenes>().BuildIndex(name) < 0) Use<Scenes>().AddToBuild(name, "bare");
    }

    static kockaskript& Cat() { return *GameController::Instance()->player; }
    static int& Score() { return *Cat().FindField<int>("skore"); }
};

}
