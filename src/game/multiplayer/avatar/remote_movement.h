#pragma once

#include <deque>

#include "game/multiplayer/views/network_behaviour.h"

namespace engine::inline animation {
class Animator;
}

namespace game::inline multiplayer {

class prenosinfa;

/// The puppet that another player's cat is on this screen. The owner's pose arrives ten times a second, a little
/// unevenly; the puppet plays those poses back a moment late, gliding between them, so that it walks as smoothly as
/// the owner's cat did. It stands still while the owner plays an idle or rides, as the owner's does.
class RemotePlayerMovement : public NetworkBehaviour {
public:
    /// How far behind the newest pose the puppet plays, enough to hide one pose that is late or lost.
    static constexpr float kPlaybackDelay = 0.15f;
    /// Beyond this the owner has been put somewhere, not walked there.
    static constexpr float kTeleportDistance = 2.5f;

    static void Describe(Type<RemotePlayerMovement>& type);

    void OnIdleAnimation(bool key);
    void RemoteOnVehicleStart() { Freeze(); }
    void RemoteOnVehicleEnd() { canAnimate = true; }
    void RemoteOnCarouselStart() { Freeze(); }
    void RemoteOnCarouselEnd() { canAnimate = true; }
    void RemoteOnSkateStart(std::string) { Freeze(); }
    void RemoteOnSkateEnd(Vec3) { canAnimate = true; }

    bool CanAnimate() const { return canAnimate; }

private:
    struct Pose {
        float time;
        Vec3 position;
        Quat rotation;
    };

    void OnStart() override;
    void OnFrame() override;
    void TakeNewPoses();
    /// Where the owner's cat stood `kPlaybackDelay` ago, between the two poses either side of then.
    std::optional<Pose> PoseAt(float time) const;
    void Freeze();

    Ref<prenosinfa> prenosInfa;
    Ref<Animator> animator;
    /// The moving object, the parent of the cat-script object.
    Ref<Object> player;
    std::deque<Pose> poses;
    int posesTaken = 0;
    bool canAnimate = true;
    bool isIdleAnimation = false;
};

/// Tells, for a copy that is only ever placed, whether it stands on something or is in the air, from how its height
/// changes, and feeds the animator's jump values and its free fall from that.
class Air2GroundChecker : public NetworkBehaviour {
public:
    static void Describe(Type<Air2GroundChecker>& type);

    bool IsGrounded() const { return isGrounded; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool applyToAnimator = true;
    Ref<Object> player;
    Ref<Animator> animator;
    bool isFreeFall = false;
    float jumpHeight = 0;
    float jumpDirection = -1;
    float previousY = 0;
    bool isGrounded = true;
    int groundedCounter = 0, ungroundedCounter = 0;
    int positionComparationResetCounter = 0;
    int positionComparationResetLimit = 2;
};

}
