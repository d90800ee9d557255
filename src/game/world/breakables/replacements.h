#pragma once

#include <string>

#include "game/world/breakables/rewarding_prop.h"
#include "game/world/interfaces.h"

namespace game::inline world {

/// A prop that can put a template, found by name, in its own place.
class Replacement : public RewardingProp {
public:
    static void Describe(Type<Replacement>& type);

protected:
    explicit Replacement(std::string path) : path(std::move(path)) {}

    void Replace();
    void OnCreate() override;

private:
    void Check() override;

    /// The folder of the template, and its name.
    std::string path;
    std::string prefabName;
    bool canAssignReward = false;
};

/// Gives way to its broken model when it is dropped.
class FracturedReplacement : public Replacement, public IDroppable {
public:
    FracturedReplacement() : Replacement("Prefabs/Fractured/") {}
    static void Describe(Type<FracturedReplacement>& type);

    void OnDrop() override;

private:
    void OnCreate() override;

    /// A folder of sounds, if it has any: the crash goes on after it has gone.
    std::string breakSound;
};

/// Brings out a replacement each time it is set off, and a moment later hides what that stands in for.
class SpawnReplacement : public Replacement, public IExecutable {
public:
    SpawnReplacement() : Replacement("Prefabs/Replacements/") {}
    static void Describe(Type<SpawnReplacement>& type);

    void Execute() override;

private:
    Routine Hide();

    Ref<Object> toHide;
};

}
