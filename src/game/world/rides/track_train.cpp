/*
 * Moves a row of cars along a spline by one number, `travelled`, the engine's distance along it.
 * On creation the cars are put at the station; `Execute` then launches the endless `GoRound`,
 * which works out a pace each frame, advances `travelled` and has `Place` pose the cars from it.
 */
#include "game/world/rides/track_train.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/spline.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// Below this it has as good as stopped.
constexpr float kCreep = 0.05f;

}

void TrackTrain::Describe(Type<TrackTrain>& type) {
    type.Field("track", &TrackTrain::track)
        .Field("cars", &TrackTrain::cars)
        .Field("behind", &TrackTrain::behind)
        .Field("station", &TrackTrain::station)
        .Field("speed", &TrackTrain::speed)
        .Field("easing", &TrackTrain::easing)
        .Field("halt", &TrackTrain::halt)
        .Field("whistle", &TrackTrain::whistle)
        .Field("chuffing", &TrackTrain::chuffing)
        .Field("travelled", &TrackTrain::travelled)
        .Method("Execute", &TrackTrain::Execute);
}

void TrackTrain::OnCreate() {
    _animation = Get<ClipPlayer>();
    travelled = station;
    Place();
}

void TrackTrain::Execute() {
    // A second routine would push `travelled` on twice a frame.
    if (running) return;
    running = true;
    if (_animation) {
        _animation->Play();
        _animation->speed = 0;
    }
    Run(GoRound());
}

Routine TrackTrain::GoRound() {
    for (;;) {
        co_await Seconds(halt);
        if (whistle) whistle->Play();
        if (chuffing) chuffing->Play();
        // Once round to the station: gathering speed out of it and easing off so as to stop just there.
        const float lap = track ? track->Length() : 0;
        float left = lap, pace = 0;
        while (left > 0) {
            const float step = Time().delta;
            // The fastest pace from which slowing by `easing` still stops within `left`. At 0.5
            // and a top speed of 1.2 the slowing starts 1.44 metres out, as sqrt(2 * 0.5 * 1.44)
            // is 1.2.
            const float stopping = std::sqrt(2 * easing * left);
            pace = std::min({speed, pace + easing * step, std::max(stopping, kCreep)});
            // Cut to `left`, so that a long frame cannot overrun the station.
            const float moved = std::min(pace * step, left);
            travelled += moved;
            left -= moved;
            // It rocks on the rails as fast as it goes, and stands still at the station.
            if (_animation) _animation->speed = pace / speed;
            Place();
            co_await NextFrame();
        }
        // Drops the lap just added, so that the distance does not grow round after round.
        travelled = station;
        if (_animation) _animation->speed = 0;
        if (chuffing) chuffing->Stop();
    }
}

void TrackTrain::Place() {
    if (!track) return;
    for (size_t i = 0; i < cars.size(); ++i) {
        if (!cars[i]) continue;
        // May fall below zero: with the engine at 0, a car 2 metres behind asks the spline for -2.
        const float along = travelled - (i < behind.size() ? behind[i] : 0);
        cars[i]->SetPosition(track->PointAt(along));
        cars[i]->SetRotation(LookRotation(track->DirectionAt(along)));
    }
}

}
