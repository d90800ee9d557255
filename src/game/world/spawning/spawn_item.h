#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace game::inline world {

class Spawn;

/// Puts an item down by its holder on a free spot: once when the cat first walks in, and each time a quest seed sets
/// it off.
class SpawnItem : public Component, public IExecutable {
public:
    static void Describe(Type<SpawnItem>& type);

    void Execute() override;
    void OnTriggerEnter(Collider& other) override;
    void ApplyPlayerPosition() { applyPlayerPosition = true; }
    void SetItemPath(std::string path) { itemPath = std::move(path); }

    std::string itemPath;
    /// The spot moves a metre the way the cat faces.
    bool applyPlayerPosition = false;
    Vec3 offset{0, 0.2f, 0};

private:
    void OnCreate() override;

    Ref<Spawn> spawn;
    Ref<Object> instance;
    bool done = false;
};

/// Gives one of several holders, picked at random, the item to put down.
class SpawnItemController : public Component {
public:
    static void Describe(Type<SpawnItemController>& type);

    std::string itemPath;
    std::vector<Ref<Object>> holderPosibilities;
    /// The holder's first child gets it instead.
    bool useChild = false;
    bool applyPlayersPosition = false;

private:
    void OnCreate() override;
};

/// A secret skateboard that moves among its hiding places every 15 seconds, and is there two times in three, until the
/// cat first rides one in the holiday level. (`tajny` is secret; `ZmenaPozice` is a change of place.)
class Spawn_tajnySkate : public Component {
public:
    static void Describe(Type<Spawn_tajnySkate>& type);

    void ZmenaPozice();

    /// Switched off, for every board and for good.
    static inline bool vypnuto = false;
    std::vector<Ref<Object>> body;

private:
    void OnCreate() override;
};

}
