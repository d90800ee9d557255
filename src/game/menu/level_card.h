#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline menu {

/// Hides a level's button, and shows a lock instead, until another level has been won with a star.
class LevelLock : public Component {
public:
    static void Describe(Type<LevelLock>& type);

    /// A scene's name; empty for a level that is always open.
    std::string levelRequired;

private:
    void OnStart() override;

    Ref<Object> lockIcon;
};

/// Script for stars: shows the best result of the level that its object is named after.
class skriptnahvezdy : public Component {
public:
    static void Describe(Type<skriptnahvezdy>& type);

private:
    void OnStart() override;

    /// Stars.
    std::array<Ref<Object>, 3> hvezdy;
};

}
