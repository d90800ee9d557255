/*
 * Moves and turns its owner by the held keys, or by the input axes when a gamepad is allowed and
 * the keys give no direction. OnFrame turns first, so that a relative step follows the new
 * heading.
 */
#include "game/cat/standalone/cat_movement_basic.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"

namespace game::inline cat {
namespace {

template <class... Keys>
float AnyHeld(Keys... keys) {
    return (Use<Input>().Held(keys) || ...) ? 1 : 0;
}

}

void CatMovementBasic::Describe(Type<CatMovementBasic>& type) {
    type.Field("Camera", &CatMovementBasic::camera)
        .Field("UseGamepad", &CatMovementBasic::useGamepad)
        .Field("MovementRelative", &CatMovementBasic::movementRelative)
        .Field("MovementSpeed", &CatMovementBasic::movementSpeed)
        .Field("RotationEnabled", &CatMovementBasic::rotationEnabled)
        .Field("RotateToInput", &CatMovementBasic::rotateToInput)
        .Field("RotationSpeed", &CatMovementBasic::rotationSpeed);
}

void CatMovementBasic::OnFrame() {
    if (rotationEnabled) Owner().Rotate(kUp, (AnyHeld(Key::E) - AnyHeld(Key::Q)) * rotationSpeed * Time().delta);

    const Vec2 input = ReadInput();
    Vec3 step(input.x, 0, input.y);
    if (rotateToInput && camera && input != Vec2(0)) {
        Owner().SetRotation(AngleAxis(ToEuler(camera->Rotation()).y, kUp) * LookRotation(step));
        // The owner already faces the steered way, so the step becomes plain forward of the same
        // length; keeping its sideways part would count the steering twice in the rotation below.
        step = kForward * glm::length(step);
    }
    // Two keys at once give (1, 1), which is 1.41 long and is cut to 1; a half-pushed stick keeps
    // its 0.5.
    if (glm::length(step) > 1) step = Normalized(step);
    if (movementRelative) step = Owner().Rotation() * step;
    Owner().Move(step * movementSpeed * Time().delta);
}

Vec2 CatMovementBasic::ReadInput() const {
    const Vec2 keys(AnyHeld(Key::D, Key::Right) - AnyHeld(Key::A, Key::Left),
                    AnyHeld(Key::W, Key::Up) - AnyHeld(Key::S, Key::Down));
    if (!useGamepad || keys != Vec2(0)) return keys;
    return {Use<Input>().Axis("Horizontal"), Use<Input>().Axis("Vertical")};
}

}
