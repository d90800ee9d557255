#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Hands the on-screen controls of the object tagged "TouchCanvas" to the cat, which shows and hides them.
class TouchCanvasHelper : public Component {
public:
    static void Describe(Type<TouchCanvasHelper>& type);

    /// The controls: 1 is the joystick, 2 the jump button and 4 the punch button.
    std::vector<Ref<Object>> GetOvladani() const { return ovladani2pass; }
    /// The buttons for getting on and off a skateboard.
    std::vector<Ref<Object>> GetSkateTlacitka() const { return tlacitka2pass; }
    /// One of the controls, or nothing.
    Object* GetOvladaniAt(int index) const;
    Object* GetAttackButton() const { return attackButton; }
    /// Whether the look pad takes a swipe that began outside it.
    void TouchPadSwipe(bool value);

private:
    void OnStart() override;

    std::vector<Ref<Object>> ovladani2pass;
    std::vector<Ref<Object>> tlacitka2pass;
    Ref<Object> attackButton;
    /// The names of the keys on the buttons, which a handheld has no use for.
    std::vector<Ref<Object>> keyHints;
};

}
