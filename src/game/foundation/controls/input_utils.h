#pragma once

#include <string_view>

#include "engine/scene/ref.h"
#include "game/foundation/controls/sources.h"

namespace game::inline foundation {

class InputContainer;

/// A virtual button, in whichever scene is loaded. Without an `InputContainer` it is never pressed.
class InputButton {
public:
    constexpr explicit InputButton(std::string_view name) : buttonName(name) {}

    bool IsDown() { return Bind() && buttonHandler->PressedDown(); }
    bool IsPressed() { return Bind() && buttonHandler->Pressed(); }
    bool IsUp() { return Bind() && buttonHandler->PressedUp(); }
    bool GetButtonState(bool isPress) { return isPress ? IsPressed() : IsDown(); }

private:
    bool Bind();

    std::string_view buttonName;
    Ref<InputContainer> inputContainer;
    ButtonHandler* buttonHandler = nullptr;
};

/// Two of the input map's axes.
class KeyboardAxes2 : public IAxes2 {
public:
    constexpr KeyboardAxes2(std::string_view horizontal, std::string_view vertical)
        : horizontalAxisName(horizontal), verticalAxisName(vertical) {}

    Vec2 GetAxes() const override;
    bool Touched() const override { return GetAxes() != Vec2(0); }

private:
    std::string_view horizontalAxisName;
    std::string_view verticalAxisName;
};

/// A virtual pair of axes, in whichever scene is loaded. Without an `InputContainer` it is zero.
class InputAxes2 {
public:
    /// `fallback` answers while the on-screen controls give zero.
    constexpr explicit InputAxes2(std::string_view name, const IAxes2* fallback = nullptr)
        : axesName(name), fallback(fallback) {}

    Vec2 GetAxes();
    bool Touched() { return Bind() && (axesHandler->Touched() || (fallback && fallback->Touched())); }

private:
    bool Bind();

    std::string_view axesName;
    const IAxes2* fallback;
    Ref<InputContainer> inputContainer;
    Axes2Handler* axesHandler = nullptr;
};

/// The controls that gameplay reads in place of touches.
struct InputUtils {
    static bool GetIsGamePaused();

    static inline const KeyboardAxes2 kMovementKeys{"Horizontal", "Vertical"};

    static inline constinit InputButton Jump{"Jump"};
    static inline constinit InputButton Attack{"Attack"};
    static inline constinit InputButton SkateIn{"SkateIn"};
    static inline constinit InputButton SkateOut{"SkateOut"};
    static inline constinit InputAxes2 Joystick{"JoystickLeft", &kMovementKeys};
    static inline constinit InputAxes2 FreeLookTouchPad{"FreeLookTouchPad"};
};

}
