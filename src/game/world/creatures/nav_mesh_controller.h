#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
class Animator;
}

namespace engine::inline navigation {
class NavMeshAgent;
}

namespace game::inline world {

/// Walks a creature on the navigation mesh to where it is sent, and, sent to its final destination, stops there for
/// good and tells its object "OnNavMeshAgentEnabled" with false.
class NavMeshController : public Component {
public:
    static void Describe(Type<NavMeshController>& type);

    void SetSpeed(float value);
    void SetAcceleration(float value);
    /// Sends it to the point (so named in the levels).
    void SerDestination(Vec3 target);
    /// `delay` has no effect: it looks for its arrival from a second later.
    void SetFinalDestination(Vec3 target, float delay);

    std::string walkAnimation_TriggerName;
    std::string idleAnimation_TriggerName;
    std::string runAnimation_TriggerName;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine FinalDestination(Vec3 target);

    Ref<NavMeshAgent> navMeshAgent;
    Ref<Animator> animator;
    bool isFinalDestination = false;
};

}
