#pragma once

#include "engine/scene/component.h"

namespace engine::inline navigation {

class NavMeshAgent;

/// Whether nothing solid but `self` is within `headroom` above a point of the floor.
bool HasRoomAbove(Vec3 point, float headroom, const Object& self);

/// Walks its agent about at random near home, stopping a while at each place. Home is where it is first enabled.
class Wander : public Component {
public:
    static void Describe(Type<Wander>& type);

    /// Sets home where the object is now.
    void SetHome();

    /// How far from home it goes, and how far it goes at a time, in metres.
    float radius = 1.5f;
    float stride = 0.8f;
    /// From the first to the second number of seconds it stays at each place.
    Vec2 pause{1, 3};
    /// Above 0, it only goes where there is this much room above the floor, and so never under furniture.
    float headroom = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Picks the next place and heads there.
    void Next();

    NavMeshAgent* agent = nullptr;
    Vec3 home{0};
    bool hasHome = false;
    /// When it sets off again, or -1 while it is on its way.
    double leavesAt = 0;
    double setOffAt = 0;
};

}
