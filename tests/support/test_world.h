#pragma once

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"

namespace engine {

/// A fixture with a bare world, to which a test adds the systems and components that it needs. Any error that is
/// logged and not taken with `Errors` fails the test.
class TestWorld : public testing::Test {
protected:
    ~TestWorld() override { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    /// Makes an asset, ahead of the game's own; `file` has its extension.
    void Write(const std::string& file, std::string_view text) const { WriteFile(folder.Path() / file, text); }

    /// Makes an object from the text of a template.
    static Object& Spawn(std::string_view yaml, const Placement& placement = {}) {
        return *Instantiate(Asset<Template>::Own(std::make_shared<Template>(Node::Parse(yaml, "test"))), placement);
    }

    void AddScene(const std::string& name, std::string_view yaml) const {
        Write(name + ".yaml", yaml);
        Use<Scenes>().AddToBuild(name, name);
    }

    void Step(int frames = 1) {
        while (frames-- > 0) world.Frame(1.0 / 60);
    }
    void Play(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    std::vector<std::string> Errors() { return log.TakeErrors(); }

    TemporaryFolder folder;
    LogCapture log;
    World world{{.extraAssets = {folder.Path()}}};
};

}
