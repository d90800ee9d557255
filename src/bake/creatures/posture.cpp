#include "bake/creatures/posture.h"

namespace bake::inline creatures {
namespace {

/// Not quite nothing, so that a bone's matrix can still be inverted.
constexpr float kVanished = 0.001f;
/// Poses add up, and a tongue that is put out twice should not be twice as long.
constexpr float kLargest = 1.3f;

/// Turns `rotation` the shortest way until it takes the direction `rest` to `wanted`.
Quat Aim(Quat rotation, Vec3 rest, Vec3 wanted) {
    return glm::normalize(Quat(glm::normalize(rotation * rest), glm::normalize(wanted)) * rotation);
}

/// The way a limb's middle joint goes, square to the line from its root to its paw.
Vec3 PoleOf(Bend bend, Vec3 direction, Quat body) {
    if (bend == Bend::Up) {
        const Vec3 up = body * kUp;
        return Normalized(up - direction * glm::dot(up, direction));
    }
    return Normalized(glm::cross(direction, body * kRight)) * (bend == Bend::Forward ? 1.0f : -1.0f);
}

void SolveLimb(const Skeleton& skeleton, int paw, const BonePose& pose, Posture& posture) {
    /// A shoulder slides over the ribs after its paw, which lengthens the stride of a short leg.
    constexpr float kShoulderGive = 0.22f;
    const std::vector<Bone>& bones = skeleton.bones;
    const int lower = bones[paw].parent, upper = bones[lower].parent, trunk = bones[upper].parent;
    const Placement& body = posture[trunk];
    const auto carried = [&](Vec3 point) { return body.position + body.rotation * (point - bones[trunk].pivot); };

    const Vec3 onFloor = bones[paw].pivot + pose.move;
    const Placement& root = posture.front();
    const Vec3 target =
        glm::mix(root.position + root.rotation * (onFloor - bones.front().pivot), carried(onFloor), pose.carry.x);
    const Vec3 forward = body.rotation * kForward;
    const Vec3 start =
        posture[upper].position + forward * glm::dot(target - carried(bones[paw].pivot), forward) * kShoulderGive;

    const Vec3 upperRest = bones[lower].pivot - bones[upper].pivot, lowerRest = bones[paw].pivot - bones[lower].pivot;
    const float a = glm::length(upperRest), b = glm::length(lowerRest);
    const float distance = std::max(glm::distance(start, target), 1e-4f);
    const Vec3 direction = (target - start) / distance;
    const float along = distance >= a + b ? distance * a / (a + b)
                                          : std::clamp((a * a - b * b + distance * distance) / (2 * distance), -a, a);
    const float aside = distance >= a + b ? 0 : std::sqrt(a * a - along * along);
    const Vec3 pole = PoleOf(*bones[paw].reach, direction, body.rotation);
    const Vec3 joint = start + direction * along + pole * aside;

    posture[upper].position = start;
    posture[upper].rotation = Aim(body.rotation, upperRest, joint - start);
    posture[lower].position = joint;
    posture[lower].rotation = Aim(posture[upper].rotation, lowerRest, target - joint);
    posture[paw].position = target;
    posture[paw].rotation = glm::slerp(root.rotation, body.rotation, pose.carry.x) * FromEuler(pose.turn);
}

/// Where a point on a spring is in each frame, as it is drawn along `path`.
std::vector<Vec3> Trail(const std::vector<Vec3>& path, Timing timing, float hertz) {
    constexpr int kSubsteps = 8;
    constexpr float kDamping = 0.45f;
    constexpr float kSettlingTime = 2;
    const float step = timing.length / float((path.size() - 1) * kSubsteps), rate = 2 * kPi * hertz;
    std::vector<Vec3> trail(path.size());
    Vec3 position = path[0], velocity{0};
    // A loop is run until the spring repeats itself.
    for (int round = timing.loops ? int(kSettlingTime / timing.length) + 2 : 1; round > 0; --round) {
        trail[0] = position;
        for (size_t frame = 1; frame < path.size(); ++frame) {
            for (int i = 1; i <= kSubsteps; ++i) {
                const Vec3 goal = glm::mix(path[frame - 1], path[frame], float(i) / kSubsteps);
                velocity += ((goal - position) * rate * rate - velocity * (2 * kDamping * rate)) * step;
                position += velocity * step;
            }
            trail[frame] = position;
        }
    }
    if (timing.loops) trail[0] = trail.back();
    return trail;
}

}

Posture Solve(const Skeleton& skeleton, const Pose& pose) {
    Posture posture(skeleton.bones.size());
    for (int index = 0; index < int(posture.size()); ++index) {
        const Bone& bone = skeleton.bones[index];
        const BonePose& change = pose.bones[index];
        const Placement parent = bone.parent < 0 ? Placement{} : posture[bone.parent];
        const Vec3 offset = bone.parent < 0 ? bone.pivot : bone.pivot - skeleton.bones[bone.parent].pivot;
        posture[index] = {parent.position + parent.rotation * (offset + change.move),
                          (bone.steady ? posture.front().rotation : parent.rotation) * FromEuler(change.turn),
                          glm::clamp(change.grow + (bone.hidden ? 0.0f : 1.0f), kVanished, kLargest)};
        if (bone.reach) SolveLimb(skeleton, index, change, posture);
    }
    return posture;
}

void AddFollowThrough(const Skeleton& skeleton, std::vector<Posture>& frames, Timing timing, float floor) {
    /// Each link of a chain is slower than the one before it.
    constexpr float kSlackening = 0.92f;
    const std::vector<Posture> posed = frames;
    for (int index = 0; index < int(skeleton.bones.size()); ++index) {
        const Bone& bone = skeleton.bones[index];
        if (bone.parent < 0) continue;
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            const Placement local = Local(skeleton, posed[frame], index);
            const Placement& parent = frames[frame][bone.parent];
            frames[frame][index].position = parent.position + parent.rotation * local.position;
            frames[frame][index].rotation = parent.rotation * local.rotation;
        }
        if (bone.flop <= 0) continue;
        const Vec3 arm = bone.tip - bone.pivot;
        std::vector<Vec3> tips;
        for (const Posture& posture : posed) tips.push_back(posture[index].position + posture[index].rotation * arm);
        const std::vector<Vec3> trail = Trail(tips, timing, bone.flopRate * std::pow(kSlackening, float(bone.link)));
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            Placement& placement = frames[frame][index];
            const Placement& pose = posed[frame][index];
            // Aiming from the posed joint keeps a chain from kinking when its links fall behind by their own length.
            Vec3 wanted = tips[frame] - pose.position + (trail[frame] - tips[frame]) * bone.flop;
            wanted = glm::normalize(wanted) * glm::length(arm);
            wanted.y = std::max(wanted.y, floor + bone.thickness - placement.position.y);
            placement.rotation = Aim(pose.rotation, arm, wanted);
        }
    }
}

Placement Local(const Skeleton& skeleton, const Posture& posture, int bone) {
    const Placement& own = posture[bone];
    if (skeleton.bones[bone].parent < 0) return own;
    const Placement& parent = posture[skeleton.bones[bone].parent];
    const Quat undo = glm::conjugate(parent.rotation);
    return {undo * (own.position - parent.position), glm::normalize(undo * own.rotation), own.scale};
}

}
