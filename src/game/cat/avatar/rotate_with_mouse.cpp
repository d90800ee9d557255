#include "game/cat/avatar/rotate_with_mouse.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"

namespace game::inline cat {

void RotateWithMouse::Describe(Type<RotateWithMouse>& type) {
    type.Field("rotationSpeed", &RotateWithMouse::rotationSpeed);
}

void RotateWithMouse::OnFrame() {
    const Pointer& pointer = Use<Input>().PrimaryPointer();
    if (!pointer.held || Use<Scenes>().Loaded().size() != 1) return lastPos.reset();
    if (lastPos && !pointer.down) Owner().Rotate(kUp, -rotationSpeed * (pointer.position.x - lastPos->x));
    lastPos = pointer.position;
}

}
