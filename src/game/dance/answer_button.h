#pragma once

#include "engine/scene/binding.h"
#include "engine/ui/control.h"
#include "game/prelude.h"

namespace game::inline dance {

/// A button that acts as it goes down, as a drum does: waiting for the release would put the player behind the beat.
class AnswerButton : public Control {
public:
    static void Describe(Type<AnswerButton>& type);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { ShowPressed(false); }

private:
    Binding press;
};

}
