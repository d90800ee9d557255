/*
 * Relays one-off animations and punches from the copy of a cat that we own to its other copies.
 * Each Notify method sends a remote call to everyone, and the On method it names returns early on
 * the owner's own copy, so only the others act. The two sides are joined by text: the name in Send
 * has to be one registered in DescribeRemote, and its arguments have to fit the receiver's
 * parameters.
 */
#include "game/multiplayer/avatar/animator_sync.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"
#include "game/multiplayer/avatar/remote_movement.h"

namespace game::inline multiplayer {
namespace {

using services::Caller;
using services::Target;

/// What the owner says once, and what a later joiner must hear, is kept by the room; a jump long over is not.
constexpr bool kKept = true;
constexpr bool kPassing = false;

// How far round the short upright segment in CheckCollisionsOnBoost a punch finds bodies.
constexpr float kPushReach = 0.5f;

/// Whether the controller has a trigger of that name; a peer may name anything.
bool HasTrigger(Animator& animator, std::string_view name) {
    // Also false for an animator without a controller, so callers need test only the animator
    // itself.
    const AnimatorController* controller = animator.Controller().Get();
    return controller && controller->FindParameter(name).has_value();
}

}

void AnimatorSync::Describe(Type<AnimatorSync>& type) {
    type.Method("NotifyNewCommunication", &AnimatorSync::NotifyNewCommunication)
        .Method("NotifyIdleAnimationStart", &AnimatorSync::NotifyIdleAnimationStart)
        .Method("NotifyIdleAnimationEnd", &AnimatorSync::NotifyIdleAnimationEnd)
        .Method("NotifySwimStart", &AnimatorSync::NotifySwimStart)
        .Method("NotifySwimEnd", &AnimatorSync::NotifySwimEnd)
        .Method("NotifyJumpStart", &AnimatorSync::NotifyJumpStart)
        .Method("NotifyJumpEnd", &AnimatorSync::NotifyJumpEnd)
        .Method("NotifyPunch", &AnimatorSync::NotifyPunch)
        .Method("NotifyPunchToTarget", &AnimatorSync::NotifyPunchToTarget);
}

void AnimatorSync::DescribeRemote(Remote<AnimatorSync>& remote) {
    // Registered for the owner as caller, since these calls speak for the owner's cat. The
    // compiler does not check the names against those in Send.
    remote.Method("OnNewCommunication", &AnimatorSync::OnNewCommunication, Caller::Owner)
        .Method("OnIdleAnimationStart", &AnimatorSync::OnIdleAnimationStart, Caller::Owner)
        .Method("OnIdleAnimationEnd", &AnimatorSync::OnIdleAnimationEnd, Caller::Owner)
        .Method("OnSwimStart", &AnimatorSync::OnSwimStart, Caller::Owner)
        .Method("OnSwimEnd", &AnimatorSync::OnSwimEnd, Caller::Owner)
        .Method("OnJumpStart", &AnimatorSync::OnJumpStart, Caller::Owner)
        .Method("OnJumpEnd", &AnimatorSync::OnJumpEnd, Caller::Owner)
        .Method("OnPunch", &AnimatorSync::OnPunch, Caller::Owner)
        .Method("OnPunchToTarget", &AnimatorSync::OnPunchToTarget, Caller::Owner);
}

void AnimatorSync::OnCreate() {
    // Either may be missing on an object, so the receivers test them before use.
    animator = Get<Animator>();
    remotePlayerMovement = Get<RemotePlayerMovement>();
}

void AnimatorSync::NotifyNewCommunication() {
    if (IsMine()) Send("OnNewCommunication", Target::All, kKept);
}

void AnimatorSync::NotifyIdleAnimationStart(std::string triggerName, int uniInt) {
    if (IsMine()) Send("OnIdleAnimationStart", Target::All, kPassing, std::move(triggerName), uniInt);
}

void AnimatorSync::NotifyIdleAnimationEnd() {
    if (IsMine()) Send("OnIdleAnimationEnd", Target::All, kPassing);
}

void AnimatorSync::NotifySwimStart() {
    if (IsMine()) Send("OnSwimStart", Target::All, kKept);
}

void AnimatorSync::NotifySwimEnd() {
    // Kept like the start: if only the start were kept, a later joiner would hear that the cat
    // swims and never that it stopped.
    if (IsMine()) Send("OnSwimEnd", Target::All, kKept);
}

void AnimatorSync::NotifyJumpStart() {
    // The two values are there to fit OnJumpStart's parameters; the receiver ignores both and
    // always fires its own trigger.
    if (IsMine()) Send("OnJumpStart", Target::All, kPassing, std::string("skok"), true);
}

void AnimatorSync::NotifyJumpEnd() {
    if (IsMine()) Send("OnJumpEnd", Target::All, kPassing);
}

void AnimatorSync::NotifyPunch(std::string trigger) {
    if (IsMine()) Send("OnPunch", Target::All, kPassing, std::move(trigger));
}

void AnimatorSync::NotifyPunchToTarget(Vec3 force, Vec3 torque, std::string target) {
    if (IsMine()) Send("OnPunchToTarget", Target::All, kPassing, force, torque, std::move(target));
}

void AnimatorSync::OnNewCommunication() {
    // Nothing in this class sets it back, so one call is enough for as long as the copy lives.
    if (!IsMine()) rpcWasCalled = true;
}

void AnimatorSync::OnIdleAnimationStart(std::string triggerName, int uniInt) {
    if (IsMine()) return;
    // Told before the animator is tested, so that the movement knows of the idle even if no
    // animation can be played.
    if (remotePlayerMovement) remotePlayerMovement->OnIdleAnimation(true);
    if (!animator) return;
    // Set before the trigger, so that a transition the trigger starts already finds the new
    // number.
    animator->SetInteger("uniInt", uniInt);
    if (HasTrigger(*animator, triggerName)) animator->SetTrigger(triggerName);
}

void AnimatorSync::OnIdleAnimationEnd() {
    if (!IsMine() && remotePlayerMovement) remotePlayerMovement->OnIdleAnimation(false);
}

void AnimatorSync::OnSwimStart() {
    if (!IsMine()) Trigger("RemoteSwimStart");
}

void AnimatorSync::OnSwimEnd() {
    if (!IsMine()) Trigger("RemoteSwimEnd");
}

void AnimatorSync::OnJumpStart(std::string, bool) {
    if (!IsMine()) Trigger("RemoteJumpStart");
}

void AnimatorSync::OnJumpEnd() {
    if (!IsMine()) Trigger("RemoteJumpEnd");
}

void AnimatorSync::OnPunch(std::string trigger) {
    // The name comes from another player's game, so it is looked up first, and an unknown one is
    // ignored. The fixed names passed to Trigger skip that test.
    if (!IsMine() && animator && HasTrigger(*animator, trigger)) animator->SetTrigger(trigger);
}

void AnimatorSync::OnPunchToTarget(Vec3 force, Vec3 torque, std::string) {
    // The target's name is not used: each copy pushes whatever stands near it in its own scene,
    // which may differ from the owner's.
    if (!IsMine()) CheckCollisionsOnBoost(force, torque);
}

void AnimatorSync::Trigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

void AnimatorSync::CheckCollisionsOnBoost(Vec3 force, Vec3 torque) {
    const Object& self = Owner();
    // A point slightly above and ahead of the cat. With the cat at height 0, the centre is at 0.05
    // and the segment below runs from -0.05 to 0.15.
    const Vec3 centre = self.Position() + kUp * 0.05f + self.Forward() * 0.15f;
    const Layer people = Layer::Named("People");
    const Body* own = Get<Body>();
    std::vector<Body*> pushed;
    for (Collider* collider : Use<Physics>().OverlapCapsule(centre - kUp * 0.1f, centre + kUp * 0.1f, kPushReach)) {
        Body* body = collider->AttachedBody();
        // Skips scenery without a body, the cat's own body, anything on the "People" layer, and
        // kinematic bodies, which forces do not move.
        if (!body || body == own || body->Owner().GetLayer() == people || body->kinematic) continue;
        // A body with several colliders is found once for each; without this it would get the
        // message and the torque several times over.
        if (std::ranges::find(pushed, body) != pushed.end()) continue;
        pushed.push_back(body);
        body->Owner().Send("OnPunchApplied");
        // The force is used as the new velocity, replacing the old one whatever the body's mass,
        // while the torque is added to the spin it has.
        body->SetVelocity(force);
        body->AddTorque(torque);
    }
}

}
