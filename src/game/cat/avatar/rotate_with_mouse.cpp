/*
 * Turns its object about the up axis by the pointer's sideways travel since the last frame. An
 * empty lastPos means that no drag is running.
 */
#include "game/cat/avatar/rotate_with_mouse.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"

namespace game::inline cat {

void RotateWithMouse::Describe(Type<RotateWithMouse>& type) {
    type.Field("rotationSpeed", &RotateWithMouse::rotationSpeed);
}

void RotateWithMouse::OnFrame() {
    const Pointer& pointer = Use<Input>().PrimaryPointer();
    if (!pointer.held || Use<Scenes>().Loaded().size() != 1) return lastPos.reset();
    // A drag that begins on a control or a window is theirs.
    if (pointer.down ? Use<Ui>().WidgetAt(pointer.position) != nullptr : !lastPos) return lastPos.reset();
    // At speed 1, a move of 10 pixels to the right turns by -10 degrees. The frame of the press
    // only records where the drag starts.
    if (!pointer.down) Owner().Rotate(kUp, -rotationSpeed * (pointer.position.x - lastPos->x));
    lastPos = pointer.position;
}

}
