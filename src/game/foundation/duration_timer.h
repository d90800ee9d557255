#pragma once

#include "engine/scene/clock.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Measures a stretch of frame time or of physics time. It is idle until it is run.
class DurationTimer {
public:
    explicit DurationTimer(bool useFixedTime = false) : useFixedTime(useFixedTime) {}

    void Run(float seconds) { Span(GetTime(), GetTime() + seconds); }
    void Stop() { doneAt = kIdle; }
    /// As if a run of that length had just ended, in frame time.
    void FakeDone(float fakeDuration) { Span(Time().now - fakeDuration, Time().now); }

    /// A timer that is done is still running, until it is stopped.
    bool Running() const { return doneAt >= 0; }
    bool Done() const { return Running() && GetTime() >= doneAt; }
    bool InProgress() const { return Running() && !Done(); }
    double GetTime() const { return useFixedTime ? Time().physicsNow : Time().now; }

    float GetProgress() const {
        if (!InProgress()) return Done() ? 1 : 0;
        return doneAt > startedAt ? static_cast<float>((GetTime() - startedAt) / (doneAt - startedAt)) : 0;
    }

private:
    static constexpr double kIdle = -1;

    void Span(double from, double to) {
        startedAt = from;
        doneAt = to;
    }

    bool useFixedTime;
    double startedAt = 0;
    double doneAt = kIdle;
};

}
