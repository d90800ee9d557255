/*
 * Lets gameplay poll virtual buttons and axes without knowing the scene. Bind looks up the
 * container on first use and keeps the handler for later calls; while there is no container, it
 * tries again at each call.
 */
#include "game/foundation/controls/input_utils.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "game/foundation/controls/input_container.h"
#include "game/foundation/service_locator.h"

namespace game::inline foundation {
namespace {

constexpr float kZeroLengthSquared = 1e-10f;
constexpr float kPausedTimeScale = 0.01f;

}

bool InputButton::Bind() {
    if (inputContainer) return true;
    inputContainer = ServiceLocator::Get<InputContainer>();
    buttonHandler = inputContainer ? inputContainer->GetButtonHandler(buttonName).get() : nullptr;
    return buttonHandler != nullptr;
}

Vec2 KeyboardAxes2::GetAxes() const {
    return {Use<Input>().Axis(horizontalAxisName), Use<Input>().Axis(verticalAxisName)};
}

bool InputAxes2::Bind() {
    if (inputContainer) return true;
    inputContainer = ServiceLocator::Get<InputContainer>();
    axesHandler = inputContainer ? inputContainer->GetAxes2Handler(axesName).get() : nullptr;
    return axesHandler != nullptr;
}

Vec2 InputAxes2::GetAxes() {
    if (!Bind()) return Vec2(0);
    const Vec2 axes = axesHandler->GetAxes();
    // Squared lengths are compared, so axes shorter than 0.00001 count as zero and give way to the
    // fallback.
    return fallback && glm::dot(axes, axes) < kZeroLengthSquared ? fallback->GetAxes() : axes;
}

bool InputUtils::GetIsGamePaused() {
    // A scale of 0.005 counts as paused, so time need not stop entirely.
    return Time().scale < kPausedTimeScale;
}

}
