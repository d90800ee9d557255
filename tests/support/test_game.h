#pragma once

#include <gmock/gmock.h>

#include "engine/scene/find.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "services/store/store.h"
#include "tools/driver/driver.h"
#include "tools/driver/targets.h"

namespace game {

using namespace tools;

/// A fixture with the whole game in a driver, as it is just after starting with an empty save. Any error that is logged
/// and not taken with `Errors` fails the test.
class TestGame : public testing::Test {
protected:
    explicit TestGame(const DriverOptions& options = {}) { Restart(options); }
    ~TestGame() override { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    /// Quits the game and starts it again on the same save.
    void Restart(DriverOptions options = {}) {
        options.data = data.Path();
        options.extraAssets = {assets.Path(), std::filesystem::absolute("assets")};
        driver.reset();
        driver.emplace(options);
    }

    /// Makes an asset, ahead of those in tests/assets and the game's own; `file` has its extension.
    void Write(const std::string& file, std::string_view text) const { WriteFile(assets.Path() / file, text); }

    static Object& Spawn(std::string_view yaml, const Placement& placement = {}) {
        return *Instantiate(Asset<Template>::Own(std::make_shared<Template>(Node::Parse(yaml, "test"))), placement);
    }

    /// Loads a level as the menu would. By then the free items have been counted, so that pays nothing in the level.
    void EnterLevel(std::string_view scene) {
        Use<Store>().SetInt("OldPurchasesLoadedV1", 1);
        Use<Store>().SetInt("single", 1);
        driver->Load(scene);
    }

    std::vector<std::string> Errors() { return log.TakeErrors(); }

    TemporaryFolder data;
    TemporaryFolder assets;
    LogCapture log;
    std::optional<Driver> driver;
};

}
