#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
class Animator;
}

namespace engine::inline audio {
class AudioSource;
}

namespace game::inline world {

/// Tells an animator how fast its object goes over the ground, in metres a second, so that an animal that is ridden
/// or led stands, walks and trots at the pace that it is moved; and, with `footfalls`, lets its steps be heard while
/// it goes.
class Stride : public Component {
public:
    static void Describe(Type<Stride>& type);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Ref<Animator> animator;
    std::string parameter = "Speed";
    /// A looping sound of steps, which plays while it goes faster than `footfallsAbove`.
    Ref<AudioSource> footfalls;
    float footfallsAbove = 0.2f;
    Vec3 last{0};
};

}
