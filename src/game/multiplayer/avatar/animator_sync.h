#pragma once

#include "game/multiplayer/views/network_behaviour.h"

namespace engine::inline animation {
class Animator;
}

namespace game::inline multiplayer {

class RemotePlayerMovement;

/// Plays the owner's one-off animations on the other copies: idles, swimming, jumps and punches, which the streamed
/// walk cannot tell. It also pushes, near a copy, what the owner's punch pushed, so that things fly on every screen.
class AnimatorSync : public NetworkBehaviour {
public:
    static void Describe(Type<AnimatorSync>& type);
    static void DescribeRemote(Remote<AnimatorSync>& remote);

    // Senders: each does nothing on a copy that is not ours.
    void NotifyNewCommunication();
    void NotifyIdleAnimationStart(std::string triggerName, int uniInt);
    void NotifyIdleAnimationEnd();
    void NotifySwimStart();
    void NotifySwimEnd();
    void NotifyJumpStart();
    void NotifyJumpEnd();
    void NotifyPunch(std::string trigger);
    void NotifyPunchToTarget(Vec3 force, Vec3 torque, std::string target);

    /// Whether the owner has said that it streams its walk, so the stream's gait values are to be believed.
    bool IsRemoteUsingNewCommunication() const { return rpcWasCalled; }

private:
    void OnCreate() override;

    // Receivers: each acts only on the other copies.
    void OnNewCommunication();
    void OnIdleAnimationStart(std::string triggerName, int uniInt);
    void OnIdleAnimationEnd();
    void OnSwimStart();
    void OnSwimEnd();
    void OnJumpStart(std::string param, bool value);
    void OnJumpEnd();
    void OnPunch(std::string trigger);
    void OnPunchToTarget(Vec3 force, Vec3 torque, std::string targetName);
    /// Pushes the bodies in front of this copy as the owner's punch did.
    void CheckCollisionsOnBoost(Vec3 force, Vec3 torque);
    void Trigger(std::string_view name);

    Ref<Animator> animator;
    Ref<RemotePlayerMovement> remotePlayerMovement;
    /// "OnNewCommunication" has arrived on this copy.
    bool rpcWasCalled = false;
};

}
