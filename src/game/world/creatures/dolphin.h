#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class Animator;
}
namespace engine::inline audio {
class AudioSource;
class Sound;
}

namespace game::inline world {

/// A dolphin caught in the shallows. Set free, it swims out to sea along its forward and plays there: to and fro along
/// a lane parallel to the shore, under the surface, leaping clear of the water every few seconds with a call as it
/// comes up and a splash as it goes back in. Till then it only flaps where it lies.
class Dolphin : public Component, public IExecutable {
public:
    static void Describe(Type<Dolphin>& type);

    void Execute() override;
    bool IsFree() const { return free; }
    bool IsLeaping() const { return leap >= 0; }

    /// How far out its lane lies, how long it is, and how deep under the surface it swims.
    float seaDistance = 6;
    float laneLength = 14;
    float depth = 0.3f;
    float speed = 2.8f;
    /// Each leap's height over the surface and how long it takes, and the time between leaps.
    float leapHeight = 1.1f;
    float leapTime = 1.3f;
    float leapEvery = 3.5f;

    Ref<Animator> animator;
    Ref<AudioSource> voice;
    Asset<Sound> call;
    Asset<Sound> splash;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Check() override;

    /// The sea's surface above where it lies, from the water's collider; its own height if there is none.
    float FindSurface() const;
    /// Where it is bound for along its lane, and how high it is at that point of a leap.
    Vec3 LanePoint(float along) const;
    void Play(const Asset<Sound>& sound);

    bool free = false;
    Vec3 start{0};
    Vec3 seaward{0, 0, 1};
    float surface = 0;
    /// Along its lane from one end, going up and down as it turns at each end.
    float along = 0;
    float direction = 1;
    /// How far into a leap it is, in seconds; below 0 while it swims.
    float leap = -1;
    float untilLeap = 0;
    /// Swimming out from the shallows, before it reaches its lane.
    bool outbound = false;
};

}
