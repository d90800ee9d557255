#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// Beside a trampoline's trigger on cloth that gives less than a trampoline, such as an awning or an umbrella: once it
/// has thrown the cat, it goes slack for a while, so that the cat comes down on it and can walk off instead of
/// bouncing on for ever.
class SlackAfterBounce : public Component {
public:
    static void Describe(Type<SlackAfterBounce>& type);

private:
    void OnTriggerLeave(Collider& other) override;
    void Tighten();

    float rest = 3;
};

}
