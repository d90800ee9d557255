#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
class Animator;
}

namespace engine::inline physics {
class CharacterController;
}

namespace game::inline foundation {
class Tween;
}

namespace game::inline cat {

/// Walks and turns a character controller with an eased start and stop, and has it look about when left alone. Its
/// animator needs the triggers "lookLeft" and "lookRight".
class MovementController1 : public Component {
public:
    static void Describe(Type<MovementController1>& type);

private:
    /// A factor that eases to 1 while an axis is pushed, and back to 0 when it is let go.
    struct Ramp {
        float Follow(bool pushed);

        float riseSeconds;
        float fallSeconds;
        Ref<Tween> tween = {};
        bool wasPushed = false;
    };

    void OnCreate() override;
    void OnFrame() override;
    void Turn(float degrees);
    void LookAbout(bool hasInput);

    Ref<CharacterController> characterController;
    Ref<Animator> animator;
    Ref<Object> head;
    /// While it is not steered, it turns to where its head last pointed.
    bool adjustHeadRotation = true;

    Ramp forwards{.riseSeconds = 2, .fallSeconds = 0.5f};
    Ramp sideways{.riseSeconds = 1, .fallSeconds = 0.3f};
    std::optional<float> headHeading;
    float untilNextLook = 0;
};

}
