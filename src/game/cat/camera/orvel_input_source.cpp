/*
 * Answers the axis queries, with 0 for X and 1 for Y. Movement takes the first source that is not
 * zero: buttons, then left stick, then on-screen joystick. View reads the touch pad alone if touch
 * is enabled, and otherwise the mouse before the right stick.
 */
#include "game/cat/camera/orvel_input_source.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "game/foundation/controls/input_utils.h"
#include "game/foundation/game_controller.h"

namespace game::inline cat {
namespace {

/// A stick at its limit turns the view by one unit in a frame of this length.
constexpr float kUsualFrame = 0.01666f;

}

void OrvelInputSource::OnStart() {
    // Read once, so a later change of the setting goes unnoticed here.
    isTouchControlEnabled = GameController::Instance()->IsTouchControlEnabled();
}

float OrvelInputSource::MovementX() const {
    return Movement(0);
}

float OrvelInputSource::MovementY() const {
    return Movement(1);
}

float OrvelInputSource::ViewX() const {
    return View(0);
}

float OrvelInputSource::ViewY() const {
    return View(1);
}

float OrvelInputSource::Movement(int axis) const {
    // In a window, the same keys scroll and move the focus.
    if (!IsEnabled() || Use<Ui>().HasModal()) return 0;
    const Input& input = Use<Input>();
    // Opposite buttons held together cancel to 0, and the stick is then asked.
    float value = axis == 0 ? input.ButtonHeld("Right") - input.ButtonHeld("Left")
                            : input.ButtonHeld("Up") - input.ButtonHeld("Down");
    if (value == 0) value = input.Axis(axis == 0 ? "WXLeftStickX" : "WXLeftStickY");
    if (value == 0 && isTouchControlEnabled) value = InputUtils::Joystick.GetAxes()[axis];
    return value;
}

float OrvelInputSource::View(int axis) const {
    if (!IsEnabled()) return 0;
    if (isTouchControlEnabled) return InputUtils::FreeLookTouchPad.GetAxes()[axis];
    const Input& input = Use<Input>();
    const float dragged = input.Axis(axis == 0 ? "Mouse X" : "Mouse Y");
    if (dragged != 0) return dragged;
    // Mouse travel is already an amount for the frame, but a stick gives a rate. A full stick in a
    // frame of 0.03332 seconds yields 2, so the turning speed does not hang on the frame rate.
    return input.Axis(axis == 0 ? "WXRightStickX" : "WXRightStickY") * Time().delta / kUsualFrame;
}

}
