#pragma once

#include <set>

#include "engine/core/random.h"
#include "engine/input/events.h"
#include "tools/prelude.h"

namespace tools::inline driver {

class Driver;

/// Keys, buttons, sticks, fingers and typing at random, pushed in as a player's are. It draws from a seed of its own,
/// not from the game's, so that a run that breaks something can be played again with the same seed.
class RandomInput {
public:
    RandomInput(Driver& driver, uint64_t seed) : driver(driver), random(seed) {}
    /// Lets go of whatever is still held.
    ~RandomInput();
    RandomInput(const RandomInput&) = delete;

    /// Runs frames, with a few events before each. When the game has left the scene that it was in at the start, it is
    /// taken back there a moment later, unless it started where every game does.
    void Play(int frames);

private:
    void PushOne();
    void PressKey();
    void PressPad();
    void Touch();
    void Mouse();
    void Type();
    /// A point on the screen: often the middle of a button that is showing, so that the menus are gone through.
    Vec2 Point();

    Driver& driver;
    Random random;
    std::set<Key> heldKeys;
    std::set<int> fingers;
    bool mouseHeld = false;
    bool paused = false;
};

}
