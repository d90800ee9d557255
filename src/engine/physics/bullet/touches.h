#pragma once

#include <map>
#include <vector>

#include "engine/physics/collider.h"

namespace engine::inline physics {

class Proxy;

/// Remembers which colliders touch from step to step, and tells their components what begins, lasts and ends.
class Touches {
public:
    /// Where two solids meet, as the first sees it.
    struct Spot {
        Vec3 point{0};
        Vec3 normal{0};
        Vec3 relativeVelocity{0};
    };

    /// Notes a contact in this step. One that is not `firm`, a near miss, keeps a contact going but begins none.
    void Meet(const Proxy& a, const Proxy& b, const Spot& spot, bool firm);
    /// Notes an overlap with a trigger in this step.
    void Overlap(const Proxy& a, const Proxy& b);
    /// Notes that two colliders are as they were in the last step.
    void Keep(const Proxy& a, const Proxy& b);
    /// Starts a contact unannounced: a prop has not just hit the table that it was put on.
    void AssumeTouching(Collider& a, Collider& b);

    /// Ends the step with its events, in the order in which the colliders were switched on.
    void Report();

private:
    using Key = std::pair<uint64_t, uint64_t>;

    struct Touch {
        Ref<Collider> a;
        Ref<Collider> b;
        Spot spot;
        bool isTrigger = false;
        bool isNew = true;
        bool seen = false;
        int missed = 0;
        /// Its last step came together hard: a knock, not yet a resting or sliding touch.
        bool struck = false;
    };

    enum class Phase { Begin, Stay, End };

    static Key KeyOf(const Proxy& a, const Proxy& b);
    static bool IsAsleep(const Touch& touch);
    /// Whether the two have just come together hard, as a prop that topples over on the floor that it stood on.
    static bool IsKnock(Touch& touch);
    static void Tell(Phase phase, const Touch& touch, bool toFirst);

    std::map<Key, Touch> touches;
};

}
