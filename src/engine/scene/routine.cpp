/*
 * Makes the Wait that a routine awaits, which the scheduler tests at the Wait's stage. The frame +
 * 1 keeps even Seconds(0) from being over in the frame that asked.
 */
#include "engine/scene/routine.h"

#include "engine/scene/clock.h"

namespace engine::inline scene {

Wait NextFrame() {
    return {.frame = Time().frame + 1};
}

Wait Seconds(float seconds) {
    return {.frame = Time().frame + 1, .time = Time().now + seconds};
}

Wait RealSeconds(float seconds) {
    return {.frame = Time().frame + 1, .realTime = Time().realNow + seconds};
}

Wait FrameEnd() {
    return {.stage = Wait::Stage::FrameEnd};
}

Wait NextPhysicsStep() {
    return {.stage = Wait::Stage::PhysicsStep};
}

Wait Until(std::function<bool()> condition) {
    return {.frame = Time().frame + 1, .condition = std::move(condition)};
}

}
