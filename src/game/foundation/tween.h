#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Moves a number evenly from a start to a target.
class Tween : public Component {
public:
    void Play(float from, float to, float seconds);
    /// Leaves the value where it is.
    void Stop();

    float Value() const { return value; }
    /// Stays true for two frame ends after the last change, so that a reader does not miss it.
    bool IsTweening() const { return isTweening; }

private:
    void OnFrame() override;
    Routine Complete();

    float time = 0;
    float currentTime = 0;
    float start = 0;
    float target = 0;
    float value = 0;
    bool moving = false;
    bool isTweening = false;
};

}
