#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
class ClipPlayer;
}
namespace engine::inline navigation {
class SplineFollower;
}

namespace game::inline world {

/// "Animation on and off": a character that comes to life only while the cat is near, and freezes when it leaves. One
/// with a path follower walks its path meanwhile, and stands where it got to.
class animationON_Off : public Component {
public:
    static void Describe(Type<animationON_Off>& type);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    /// Set for good when the character dies.
    bool stop = false;

private:
    void OnCreate() override;
    /// Lets the character strike its pose first, then freezes it until the cat comes.
    Routine Settle();
    /// Freezes whichever of the characters' clips is playing.
    void Freeze();
    /// Walks on, or stands, with its path and health bar shown only while it walks.
    void Walk(bool walking);

    Ref<ClipPlayer> anim;
    /// May be empty.
    Ref<SplineFollower> Spline;
    /// May be empty.
    Ref<Object> HealthBar;
    /// The cat is in, or the character has not settled yet.
    bool Enter = true;
    /// The path's object, taken from the follower.
    Ref<Object> Spliny;
    /// The clips' own pace, to walk at again when the cat comes back.
    float pace = 1;
};

}
