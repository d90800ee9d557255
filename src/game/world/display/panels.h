#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

/// Components that show and hide the panels of the interface.
namespace game::inline world {

/// Shows its panel for a while. If the game was paused, it runs for that while and is then paused again.
class TimeHide : public Component {
public:
    static void Describe(Type<TimeHide>& type);

    /// At once, leaving the game's time as it is.
    void Hide();

private:
    void OnEnable() override;
    Routine HideLater();

    float timed = 3;
    /// Hidden along with the panel.
    Ref<Object> nextHideObj;
    bool wasPaused = false;
};

/// Hides its object some time after each showing.
class HideAfterActive : public Component {
public:
    static void Describe(Type<HideAfterActive>& type);

    void Hide() { Owner().SetActive(false); }

private:
    void OnEnable() override;

    float time = 4;
};

/// Hides an object when the button on its own is clicked.
class HideAfterClick : public Component {
public:
    static void Describe(Type<HideAfterClick>& type);

private:
    void OnCreate() override;

    Ref<Object> hideObject;
    Connection listening;
};

/// Shows a backdrop while any of its panels is open.
class background : public Component {
public:
    static void Describe(Type<background>& type);

private:
    void OnFrame() override;

    Ref<Object> backgroundImage;
    std::vector<Ref<Object>> panels;
};

}
