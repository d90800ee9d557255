/*
 * Invokes its binding at pointer down and looks pressed until the pointer goes up.
 */
#include "game/dance/answer_button.h"

#include "engine/scene/type.h"

namespace game::inline dance {

void AnswerButton::Describe(Type<AnswerButton>& type) {
    type.Extends<Control>().Field("press", &AnswerButton::press);
}

void AnswerButton::OnPointerDown(const PointerEvent&) {
    ShowPressed(true);
    press.Invoke();
}

}
