#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Keeps its object through every scene load. Nothing stops a second copy.
class DoNotDestroy : public Component {
    void OnCreate() override { Owner().KeepAcrossLoads(); }
};

/// Switches objects off, for good, in the listed scenes.
class DisableOnScene : public Component {
public:
    static void Describe(Type<DisableOnScene>& type);

private:
    void OnEnable() override;
    void OnSceneLoaded(const Scene& scene, LoadMode mode) override;
    void DisableIn(const std::string& scene);

    std::vector<Ref<Object>> objectsToDisable;
    std::vector<std::string> scenes;
};

}
