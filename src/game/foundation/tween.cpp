/*
 * Advances a value by the time each frame took, and lets a routine lower the tweening flag after
 * the movement ends.
 */
#include "game/foundation/tween.h"

namespace game::inline foundation {

void Tween::Play(float from, float to, float seconds) {
    start = from;
    target = to;
    time = seconds;
    currentTime = 0;
    moving = isTweening = true;
}

void Tween::Stop() {
    moving = false;
    Run(Complete());
}

void Tween::OnFrame() {
    if (!moving) return;
    currentTime += Time().delta;
    if (currentTime > time) {
        // The last frame overshoots the time, so the target is set outright.
        value = target;
        Stop();
    } else {
        value = Lerp(start, target, InverseLerp(0, time, currentTime));
    }
}

Routine Tween::Complete() {
    co_await FrameEnd();
    co_await FrameEnd();
    isTweening = false;
}

}
