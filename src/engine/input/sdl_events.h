#pragma once

#include <map>

#include "engine/core/math.h"

union SDL_Event;

namespace engine::inline input {

class Input;

/// Feeds `Input` from SDL's event queue, and opens gamepads as they are plugged in.
class SdlEvents {
public:
    SdlEvents();
    ~SdlEvents();
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    /// Drains the queue; call it before each frame. `screenSize` is the size drawn to, in pixels.
    void Pump(Input& input, Vec2 screenSize);

private:
    int FingerId(long long sdlFinger, bool lifted);
    void PushFinger(Input& input, const SDL_Event& event, Vec2 screenSize);

    /// SDL's finger ids are 64 bits wide; ours are the lowest free small number.
    std::map<long long, int> fingerIds;
};

}
