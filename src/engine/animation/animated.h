#pragma once

#include "engine/animation/pose.h"

namespace engine::inline animation {

/// What `Animator` and `ClipPlayer` share: a pose, a pace, and a turn in every frame's animation.
class Animated : public Component {
public:
    static void Describe(Type<Animated>& type);

    /// Moves on by one frame. `Animation` calls it.
    void Tick();

    /// How fast it plays; 0 holds it still.
    float speed = 1;
    /// Keeps to the wall clock when game time is slowed, as the interface should.
    bool realTime = false;

protected:
    virtual void Animate(float deltaTime) = 0;
    void OnEnable() override;

    void Send(const AnimationEvent& event) const;
    /// Report what names an object, a field or a method that is not there.
    void CheckClip(const Clip& clip) const;
    void CheckEvents(std::span<const AnimationEvent> events) const;

    Pose pose;
};

}
