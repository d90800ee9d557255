#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
class ClipPlayer;
}

namespace game::inline world {

/// "Animation on and off": a character that comes to life only while the cat is near, and freezes when it leaves.
class animationON_Off : public Component {
public:
    static void Describe(Type<animationON_Off>& type);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    /// Set for good when the character dies.
    bool stop = false;

private:
    void OnCreate() override { Run(Settle()); }
    /// Lets the character strike its pose first, then freezes it until the cat comes.
    Routine Settle();
    /// Freezes whichever of the characters' clips is playing.
    void Freeze();
    void ShowExtras(bool shown);

    Ref<ClipPlayer> anim;
    /// May be empty.
    Ref<Object> HealthBar;
    /// The cat is in, or the character has not settled yet.
    bool Enter = true;
};

}
