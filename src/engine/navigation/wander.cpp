/*
 * Sends an agent to random points near a home position, with a random pause between legs.
 * `leavesAt` doubles as the state: below 0 a leg is under way, otherwise it is the time from which
 * OnFrame calls Next. When Next finds no fitting point it leaves `leavesAt` alone, so the next
 * frame tries again.
 */
#include "engine/navigation/wander.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace engine::inline navigation {
namespace {

constexpr float kLegTime = 2;

}

bool HasRoomAbove(Vec3 point, float headroom, const Object& self) {
    if (headroom <= 0) return true;
    // Clear of the floor itself, which the ball would touch at its foot.
    constexpr float kAboveFloor = 0.02f;
    // The room is tested with a ball of diameter `headroom`: for 2, its centre is 1.02 above the
    // point and it spans 0.02 to 2.02.
    const float radius = headroom / 2;
    return Use<Physics>().OverlapSphere(point + kUp * (radius + kAboveFloor), radius, {.ignore = &self}).empty();
}

void Wander::Describe(Type<Wander>& type) {
    type.Field("radius", &Wander::radius)
        .Field("stride", &Wander::stride)
        .Field("pause", &Wander::pause)
        .Field("headroom", &Wander::headroom)
        .Method("SetHome", &Wander::SetHome);
}

void Wander::SetHome() {
    home = Owner().Position();
    hasHome = true;
}

void Wander::OnStart() {
    agent = Get<NavMeshAgent>();
    if (!agent) Report("It has no agent to walk.");
}

void Wander::OnEnable() {
    // Home outlasts being disabled, so enabling it again elsewhere does not move it.
    if (!hasHome) SetHome();
    // The max keeps the range in order if the second number is below the first.
    leavesAt = Time().now + Use<Random>().Float(pause.x, std::max(pause.x, pause.y));
}

void Wander::OnDisable() {
    if (agent) agent->ResetPath();
}

void Wander::OnFrame() {
    if (!agent || !agent->IsOnMesh()) return;
    // The time allowed grows with the stride: at stride 0.8 and speed 1 a leg is overdue after 2 +
    // 1.6 = 3.6 seconds.
    if (leavesAt < 0) {
        // A leg that others keep it from finishing ends in time anyway.
        const bool overdue = Time().now > setOffAt + kLegTime + 2 * stride / std::max(agent->speed, 0.01f);
        const bool going = agent->IsPathPending() || agent->RemainingDistance() > agent->stoppingDistance;
        if (going && !overdue) return;
        agent->ResetPath();
        leavesAt = Time().now + Use<Random>().Float(pause.x, std::max(pause.x, pause.y));
    } else if (Time().now >= leavesAt) {
        Next();
    }
}

void Wander::Next() {
    const NavMesh* mesh = Use<Navigation>().Main() ? Use<Navigation>().Main()->Mesh() : nullptr;
    // The agent's own surface takes the place of the main one, even if its mesh is null.
    if (agent->surface) mesh = agent->surface->Mesh();
    if (!mesh) return;
    // A step from where it is, drawn back towards home when it would stray.
    Vec3 centre = Owner().Position();
    // With radius 1.5 and stride 0.8, a step from more than 0.7 away could stray, so the search
    // centres halfway home.
    if (glm::distance(centre, home) + stride > radius) centre = Lerp(centre, home, 0.5f);
    const auto point = mesh->RandomPointAround(centre, stride, Use<Random>());
    // SetDestination comes last because it acts on the agent; a point refused earlier leaves the
    // agent's path alone.
    if (point && glm::distance(*point, home) <= radius && HasRoomAbove(*point, headroom, Owner()) &&
        agent->SetDestination(*point)) {
        leavesAt = -1;
        setOffAt = Time().now;
    }
}

}
