#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class ClipPlayer;
}
namespace engine::inline audio {
class AudioSource;
}
namespace engine::inline navigation {
class Spline;
}

namespace game::inline world {

/// A little train that runs along its track: the engine and its carriages keep one behind another on the track's
/// spline, at a pace that a child keeps up with on foot. Set going, it waits at its station for riders to hop in,
/// whistles, goes round, slowing into the station and waiting there again each time it comes round. Its clip plays
/// from the start, so that the seat in a carriage takes a cat that hops in as a turning ride's does.
class TrackTrain : public Component, public IExecutable {
public:
    static void Describe(Type<TrackTrain>& type);

    void Execute() override;

    Ref<Spline> track;
    /// The engine first, then each carriage.
    std::vector<Ref<Object>> cars;
    /// How far along the track each car is behind the engine, in metres.
    std::vector<float> behind;
    /// Where along the track the engine stops at the station.
    float station = 0;
    /// Metres a second at its fastest, and how quickly it gets up to that and slows down again.
    float speed = 1.2f;
    float easing = 0.5f;
    /// Seconds at the station.
    float halt = 5;
    Ref<AudioSource> whistle;
    /// Loops while it moves.
    Ref<AudioSource> chuffing;

private:
    void OnCreate() override;
    Routine GoRound();
    /// Puts each car where it is on the track, facing the way on.
    void Place();

    Ref<ClipPlayer> _animation;
    bool running = false;
    float travelled = 0;
};

}
