#pragma once

#include "tools/routes/fingers.h"
#include "tools/routes/way.h"

namespace game::inline cat {
class kockaskript;
}

namespace tools::inline routes {

/// Takes the cat places, watching what it does and correcting it frame by frame.
class Pilot {
public:
    /// Waits for the level's cat to be ready.
    explicit Pilot(Driver& driver);

    /// Starts a task, which is over as soon as `done` holds or the level ends. Any frame after `seconds` throws.
    void Begin(std::function<bool()> done, float seconds);
    /// Once it is, everything below returns at once.
    bool IsOver();
    bool HasLevelEnded() const;
    int Frames() const { return frames; }
    Vec3 Paws() const;

    /// The easiest way to any of the goals. Throws if there is none.
    Way Plan(std::span<const Goal> goals);
    /// Goes along a way, and tells whether it got to the end. If not, the next plan avoids where it went wrong.
    bool Follow(const Way& way);
    /// Walks straight at a point for a while.
    void Approach(Vec3 point, float seconds);
    /// Turns to a point, and punches that way.
    void Punch(Vec3 point);
    /// Jumps on the spot, with a charge from 0 to 1.
    void Jump(float charge);
    /// Turns to a point in the air, and jumps at it, as high as it is.
    void LeapAt(Vec3 point);
    /// Drives the vehicle that the cat sits in to a point, and tells whether it got there.
    bool Drive(Vec3 point);
    /// Flies what the cat rides over a point, aiming with the joystick as its flight camera sees it, and tells whether
    /// it got there.
    bool Fly(Vec3 point);
    /// Gets out of a vehicle, with a tap on jump.
    void GetOut();
    /// Lets go of the controls for a while.
    void Rest(float seconds);
    /// Waits until the cat is on its feet and in the player's hands.
    void AwaitControl();
    void Tap(std::string_view target);

    Terrain terrain;

private:
    /// Calls `frame` before each frame until it returns true, and tells whether it did in time.
    bool Until(float seconds, const std::function<bool()>& frame);
    Vec3 Towards(Vec3 point) const { return Flat(point - Paws()); }
    /// Slows down so as to stop there.
    void SteerTo(Vec3 point);
    bool IsGrounded() const;

    /// Follows walking links from `next` on, and leaves that at the first which it has not passed.
    bool Walk(std::span<const Link> links, size_t& next);
    bool Drop(Vec3 landing);
    bool Leap(Vec3 takeOff, Vec3 landing);
    /// Charges while it keeps to `takeOff`, and steers for `landing` until it is down again.
    void Launch(Vec3 takeOff, Vec3 landing, float charge);

    Driver& driver;
    Fingers fingers;
    Ref<kockaskript> cat;
    std::function<bool()> isDone;
    bool over = false;
    int frames = 0;
    int lastFrame = 0;
};

}
