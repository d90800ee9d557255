/*
 * Ties an object to an agent in its surface's crowd. `Join` takes a slot and `Leave` gives it
 * back, and `crowd` is set only in between. `CatchUp` carries outside changes into the crowd and
 * `Follow` carries the crowd's move back to the object; both use `crowd` unchecked, so they may be
 * called only while it has joined. `wanted`, `arrived` and `destination` outlast a leave, so an
 * agent that joins again resumes its way.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <DetourCrowd.h>

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/type.h"

namespace engine::inline navigation {
namespace {

/// Moved further than this by anything but the crowd, it has been put somewhere.
constexpr float kPutAside = 0.01f;
/// Slower than this, it keeps the way it faces.
constexpr float kStill = 0.02f;

Vec3 At(const float* point) {
    return {point[0], point[1], point[2]};
}

}

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("separation", &NavMeshAgent::separation)
        .Field("surface", &NavMeshAgent::surface)
        .Method("SetDestination", &NavMeshAgent::SetDestination)
        .Method("ResetPath", &NavMeshAgent::ResetPath)
        .Method("Warp", &NavMeshAgent::Warp);
}

bool NavMeshAgent::SetDestination(Vec3 point) {
    destination = point;
    wanted = true;
    arrived = false;
    // `Join` already aims at the destination stored above; aiming once more gives the answer to
    // return. If it cannot join, the answer is false but the wish is kept.
    if (!crowd) Join();
    return crowd && crowd->Aim(slot, point);
}

void NavMeshAgent::ResetPath() {
    wanted = false;
    // It keeps its slot, so the others still steer round it.
    if (crowd) crowd->Halt(slot);
}

void NavMeshAgent::Warp(Vec3 point) {
    // The object is moved first because `Join` adds the agent where its owner stands. The old slot
    // must be given back before that, or it would stay taken.
    Owner().SetPosition(point);
    if (crowd) Leave();
    Join();
}

bool NavMeshAgent::HasPath() const {
    return crowd && wanted && (arrived || crowd->Agent(slot).targetState != DT_CROWDAGENT_TARGET_FAILED);
}

bool NavMeshAgent::IsPathPending() const {
    // Arriving halts the agent and so clears its target, which would read as pending below if
    // `arrived` were not tested first.
    if (!crowd || !wanted || arrived) return false;
    const unsigned char state = crowd->Agent(slot).targetState;
    return state != DT_CROWDAGENT_TARGET_VALID && state != DT_CROWDAGENT_TARGET_FAILED;
}

float NavMeshAgent::RemainingDistance() const {
    if (!HasPath() || arrived || IsPathPending()) return 0;
    const dtCrowdAgent& agent = crowd->Agent(slot);
    Vec3 from = At(agent.npos);
    float distance = 0;
    // The crowd keeps only the next few corners, three floats each.
    for (int corner = 0; corner < agent.ncorners; ++corner) {
        const Vec3 to = At(&agent.cornerVerts[corner * 3]);
        distance += glm::distance(from, to);
        from = to;
    }
    // To the end of the way that was found, which is as near as the mesh goes when the destination cannot be reached.
    const bool reachesEnd = agent.ncorners > 0 && agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END;
    // When the last known corner is not yet the end, the rest counts as a straight line. Corners 1
    // m and 2 m apart with the end 5 m beyond give 8 m, though bends further on would make the
    // walk longer.
    return reachesEnd ? distance : distance + glm::distance(from, At(agent.corridor.getTarget()));
}

Vec3 NavMeshAgent::Velocity() const {
    return crowd ? At(crowd->Agent(slot).vel) : Vec3(0);
}

Crowd* NavMeshAgent::Walkers() const {
    NavMeshSurface* walked = surface ? surface.Get() : Use<Navigation>().Main();
    // The order matters: `IsReady` waits for a build under way, so `IsDue` is asked first to hold
    // that off until its time.
    return walked && walked->IsDue() && walked->IsReady() ? walked->Agents() : nullptr;
}

void NavMeshAgent::Join() {
    Crowd* walkers = Walkers();
    if (!walkers) return;
    slot = walkers->Add(Owner().Position(), {radius, height, speed, acceleration, separation});
    if (slot < 0) return;
    crowd = walkers;
    // The snapped place is recorded, or `CatchUp` would take the snap for a move by hand and join
    // again.
    placed = At(crowd->Agent(slot).npos);
    Owner().SetPosition(placed);
    // A new slot knows no target, so an unfinished journey is asked for again.
    if (wanted && !arrived) crowd->Aim(slot, destination);
}

void NavMeshAgent::Leave() {
    if (crowd) crowd->Remove(slot);
    crowd = nullptr;
    slot = -1;
}

void NavMeshAgent::CatchUp() {
    // A shift of up to 1 cm is ignored, and the next `Follow` overwrites it. After a larger one it
    // leaves and joins again at the new place, and stays out of the crowd if no mesh is near.
    if (glm::distance(Owner().Position(), placed) <= kPutAside) {
        crowd->Change(slot, {radius, height, speed, acceleration, separation});
        return;
    }
    Leave();
    Join();
}

void NavMeshAgent::Follow(float seconds) {
    const dtCrowdAgent& agent = crowd->Agent(slot);
    placed = At(agent.npos);
    Owner().SetPosition(placed);
    // The remaining distance is 0 while the way is being found, so without the pending test it
    // would arrive at once.
    if (wanted && !arrived && !IsPathPending() && RemainingDistance() <= stoppingDistance) {
        arrived = true;
        crowd->Halt(slot);
    }

    // Height is dropped so that it stays upright on slopes.
    const Vec3 heading(agent.vel[0], 0, agent.vel[2]);
    if (angularSpeed <= 0 || glm::length(heading) < kStill) return;
    const Quat facing = LookRotation(heading);
    const float angle = glm::degrees(glm::angle(glm::inverse(Owner().Rotation()) * facing));
    // A rotation has two quaternions, so the angle may come out the long way round: 350 degrees is
    // a turn of 10.
    const float turn = std::min(angle, 360 - angle);
    // At 540 degrees a second, a frame of 1/60 s allows 9 degrees, a share of 0.1 of a quarter
    // turn. With nothing to turn, 1 avoids dividing by zero.
    const float share = turn > 0 ? Clamp01(angularSpeed * seconds / turn) : 1;
    Owner().SetRotation(glm::slerp(Owner().Rotation(), facing, share));
}

void NavMeshAgent::OnEnable() {
    Use<Navigation>().Add(*this);
}

void NavMeshAgent::OnDisable() {
    Leave();
    Use<Navigation>().Remove(*this);
}

}
