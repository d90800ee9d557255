#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Image;
}

namespace game::inline menu {

/// Gives a button its language's flag and name, and marks it while that is the game's language.
class LanguageButton : public Component {
public:
    static void Describe(Type<LanguageButton>& type);

private:
    void OnEnable() override;

    int id = 0;
    Ref<Image> flag;
    Ref<Object> chosenMark;
};

}
