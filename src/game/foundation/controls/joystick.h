#pragma once

#include <array>
#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/foundation/controls/sources.h"

namespace game::inline foundation {

/// The area in which a finger takes hold of the joystick.
class TouchZoneScript : public Control {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool IsTouched() const { return pointerId.has_value(); }
    Vec2 LastPointerPosition() const { return lastPointerPosition; }

    Signal<> touchDown;
    Signal<> touchMove;
    Signal<> touchUp;

private:
    void OnDisable() override;

    std::optional<int> pointerId;
    Vec2 lastPointerPosition{0};
};

/// The joystick's base. It feeds a pair of axes with how far its knob is from its centre.
class JoystickScript : public Component, public IAxes2 {
public:
    static void Describe(Type<JoystickScript>& type);

    void Activate();
    void Deactivate();
    /// How far the knob goes, in units of the interface.
    float Reach() const;

    Vec2 GetAxes() const override { return axes; }
    bool Touched() const override { return touched; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void FollowFinger();

    std::string axesName;
    /// The knob, centred in the base.
    Ref<Widget> padRectTransform;
    /// The reach, in widths of the knob.
    float maxPadDistance = 1;
    /// The knob is shown only while it is touched.
    bool hidePad = false;

    Ref<TouchZoneScript> touchZone;
    std::shared_ptr<Axes2Handler> axes2Handler;
    std::array<Connection, 2> listening;
    bool touched = false;
    Vec2 axes{0};
};

/// Brings the joystick to the finger that touches its zone, and puts it back afterwards.
class JoystickActivityControlScript : public Component {
public:
    static void Describe(Type<JoystickActivityControlScript>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { joystick->Deactivate(); }
    void OnDisable() override;
    void TakeHold();
    void LetGo();

    bool fixJoystickPosition = false;

    Ref<TouchZoneScript> touchZone;
    Ref<JoystickScript> joystick;
    std::array<Connection, 2> listening;
    Vec2 initialJoystickPosition{0};
};

}
