/*
 * Moves and animates the copies of other players' cats. RemotePlayerMovement takes poses from
 * prenosinfa, stamps them with their local arrival time and each frame steers the parent object
 * towards the pose of a moment ago, unless an idle or a ride has frozen it. Air2GroundChecker then
 * judges from the height of that same parent whether the copy is airborne. Both drive one
 * animator, but leave its gait to skriptnaMP when the owner streams it.
 */
#include "game/multiplayer/avatar/remote_movement.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"
#include "game/multiplayer/avatar/animator_sync.h"
#include "game/multiplayer/avatar/prenosinfa.h"

namespace game::inline multiplayer {
namespace {

/// How quickly the last of a gap is closed, for a pose that runs ahead of the playback.
constexpr float kCatchUp = 10;
constexpr float kAnimatorDamping = 0.5f;
/// Equal for more than so many steps, the height says the copy stands; unequal, that it is in the air.
constexpr int kStepsToDecide = 3;
/// Heights are compared to a tenth of a millimetre.
constexpr float kHeightGrain = 10000;

}

void RemotePlayerMovement::Describe(Type<RemotePlayerMovement>& type) {
    type.Method("OnIdleAnimation", &RemotePlayerMovement::OnIdleAnimation)
        .Method("RemoteOnVehicleStart", &RemotePlayerMovement::RemoteOnVehicleStart)
        .Method("RemoteOnVehicleEnd", &RemotePlayerMovement::RemoteOnVehicleEnd)
        .Method("RemoteOnCarouselStart", &RemotePlayerMovement::RemoteOnCarouselStart)
        .Method("RemoteOnCarouselEnd", &RemotePlayerMovement::RemoteOnCarouselEnd)
        .Method("RemoteOnSkateStart", &RemotePlayerMovement::RemoteOnSkateStart)
        .Method("RemoteOnSkateEnd", &RemotePlayerMovement::RemoteOnSkateEnd);
}

void RemotePlayerMovement::OnStart() {
    prenosInfa = Get<prenosinfa>();
    animator = Get<Animator>();
    player = Owner().Parent();
}

void RemotePlayerMovement::OnIdleAnimation(bool key) {
    isIdleAnimation = key;
    // One flag serves idles, vehicles, carousels and skates, so the last call decides whether the
    // puppet moves.
    canAnimate = !key;
    if (!key && animator) animator->CrossFade("Grounded", 0.1f);
}

void RemotePlayerMovement::Freeze() {
    if (animator) {
        animator->SetFloat("Vertical", 0);
        animator->SetFloat("Horizontal", 0);
    }
    canAnimate = false;
}

// Polls the counter in prenosinfa, so if two poses arrive between frames only the later one is
// queued. The queue keeps the newest eight.
void RemotePlayerMovement::TakeNewPoses() {
    if (!prenosInfa) return;
    const int arrived = prenosInfa->PosesReceived();
    if (arrived == posesTaken) return;
    posesTaken = arrived;
    poses.push_back(
        {static_cast<float>(Time().realNow), prenosInfa->GetRemotePosition(), prenosInfa->GetRemoteRotation()});
    while (poses.size() > 8) poses.pop_front();
}

// Times outside the queue give the oldest or the newest pose; nothing is extrapolated. With poses
// at 10.0 and 10.1 and a time of 10.05, t is 0.5 and the result lies halfway.
std::optional<RemotePlayerMovement::Pose> RemotePlayerMovement::PoseAt(float time) const {
    if (poses.empty()) return std::nullopt;
    if (time <= poses.front().time) return poses.front();
    for (size_t next = 1; next < poses.size(); ++next) {
        const Pose& a = poses[next - 1];
        const Pose& b = poses[next];
        if (time > b.time) continue;
        // The floor keeps two poses with the same stamp from dividing by zero.
        const float t = (time - a.time) / std::max(b.time - a.time, 1e-4f);
        return Pose{time, glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t)};
    }
    return poses.back();
}

void RemotePlayerMovement::OnFrame() {
    if (IsMine() || !player) return;
    // Poses are gathered even while the puppet is frozen, so that it has recent ones to play when
    // it is released.
    TakeNewPoses();
    // Until a few poses have come, there is nothing to glide between.
    if (posesTaken < 2) return;
    const float now = static_cast<float>(Time().realNow);
    std::optional<Pose> pose = PoseAt(now - kPlaybackDelay);
    if (!pose) return;

    auto* sync = Get<AnimatorSync>();
    const bool streamsGait = sync && sync->IsRemoteUsingNewCommunication();
    if (!canAnimate) {
        // For an owner that streams its gait, skriptnaMP::OnFrame brings these two values to zero
        // instead.
        if (animator && !streamsGait) {
            animator->SetFloat("Vertical", 0);
            animator->SetFloat("Horizontal", 0);
        }
        return;
    }
    const Vec3 from = player->Position();
    if (glm::distance(from, pose->position) > kTeleportDistance) {
        player->SetPosition(pose->position);
    } else {
        // Closes a share of the gap each frame, about a sixth at 60 frames a second. The cap at 1
        // keeps a long frame from overshooting the target.
        player->SetPosition(glm::mix(from, pose->position, std::min(1.0f, kCatchUp * Time().delta)));
    }
    player->SetRotation(glm::slerp(player->Rotation(), pose->rotation, std::min(1.0f, kCatchUp * Time().delta)));

    // An owner that streams its gait is believed; for any other the walk is read from how far it goes.
    if (animator && !streamsGait && Time().delta > 0) {
        // Taken after the move, this is the gap still left, with height dropped so that rising or
        // falling does not read as walking. Only its length is used, so a step backwards counts
        // like one forwards.
        const Vec3 step = Vec3(player->ToLocal(pose->position).x, 0, player->ToLocal(pose->position).z);
        const float forward = glm::length(step) / Time().delta;
        animator->SetFloat("Vertical", std::abs(forward * 10), kAnimatorDamping, Time().delta);
        animator->SetFloat("Horizontal", 0, kAnimatorDamping, Time().delta);
    }
}

void Air2GroundChecker::Describe(Type<Air2GroundChecker>& type) {
    type.Field("applyToAnimator", &Air2GroundChecker::applyToAnimator);
}

void Air2GroundChecker::OnStart() {
    player = Owner().Parent();
    if (applyToAnimator) animator = Get<Animator>();
}

void Air2GroundChecker::OnFrame() {
    // The height is sampled on every third frame, so the physics steps in between compare with the
    // same older value.
    if (++positionComparationResetCounter > positionComparationResetLimit) {
        positionComparationResetCounter = 0;
        if (player) previousY = player->Position().y;
    }
}

void Air2GroundChecker::OnPhysicsStep() {
    if (!player || IsMine()) return;
    const float height = player->Position().y;
    // Both heights are cut to whole grains before comparing: 1.00002 and 1.00008 count as equal,
    // 1.0000 and 1.0002 do not.
    const bool same = static_cast<int64_t>(height * kHeightGrain) == static_cast<int64_t>(previousY * kHeightGrain);
    if (same) {
        ungroundedCounter = 0;
        // It takes a fourth equal step in a row to stand, so a brief halt, as at the top of a
        // jump, is not a landing. One unequal step starts the count again.
        if (++groundedCounter > kStepsToDecide) isGrounded = true;
    } else {
        groundedCounter = 0;
        if (++ungroundedCounter > kStepsToDecide) isGrounded = false;
    }
    jumpDirection = height > previousY ? 1.0f : -1.0f;
    const Filter filter{.ignore = &Owner()};
    // The ray skips the cat's own object. If it hits nothing, jumpHeight keeps its last value.
    if (auto hit = Use<Physics>().Raycast(player->Position(), -kUp, std::numeric_limits<float>::infinity(), filter)) {
        jumpHeight = hit->distance;
    }
    if (isGrounded) {
        jumpHeight = 0;
        isFreeFall = false;
    } else if (!isFreeFall) {
        isFreeFall = true;
        if (animator) animator->SetTrigger("RemoteFreeFall");
    }
    if (animator) {
        animator->SetFloat("JumpDirection", jumpDirection);
        animator->SetFloat("JumpValue", jumpHeight);
    }
}

}
