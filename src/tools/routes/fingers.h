#pragma once

#include "engine/scene/ref.h"
#include "tools/driver/driver.h"

namespace tools::inline routes {

/// A player's fingers on the on-screen controls. They are a route's only way to act on the game.
class Fingers {
public:
    enum Button { kJump, kPunch };

    explicit Fingers(Driver& driver) : driver(driver) {}
    ~Fingers() { LetGo(); }

    /// Leans the joystick so that the cat goes that way in the world, at full speed for a length of 1 or more.
    void Steer(Vec3 heading);
    /// Leans the joystick itself, each axis from -1 to 1: how a vehicle's driver is steered.
    void Lean(Vec2 stick);
    /// Drags the view a little, so that it comes round to look that way.
    void Look(Vec3 heading);
    /// Does nothing while the button is hidden.
    void Hold(Button button);
    void Release(Button button) { Lift(button); }
    void LetGo();

private:
    static constexpr int kStick = 2;
    static constexpr int kView = 3;

    /// Puts a finger on the joystick if none is there, and tells whether the joystick is following it.
    bool Grip();
    void Put(int finger, Vec2 pixel);
    void Lift(int finger);

    Driver& driver;
    /// Where each finger is, while it is down.
    std::array<std::optional<Vec2>, 4> places;
    Ref<Object> joystick;
    /// For how long the joystick has not felt the finger on it.
    int unansweredFrames = 0;
    Ref<Object> viewpoint;
    /// The middle of the joystick, and how far its knob goes, in pixels.
    Vec2 stickCenter{0};
    float stickReach = 0;
    /// Where a drag of the view starts.
    Vec2 viewCenter{0};
};

}
