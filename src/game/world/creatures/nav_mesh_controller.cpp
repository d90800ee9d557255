/*
 * Passes speed, acceleration and destinations to the object's agent, and handles a last journey
 * apart: `SetFinalDestination` starts a routine that sends the agent off and, a second later, sets
 * `isFinalDestination`. From then on `OnFrame` watches for the arrival, switches the agent off and
 * tells the object's `INavigationable`. Without an agent the setters do nothing.
 */
#include "game/world/creatures/nav_mesh_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/type.h"
#include "game/world/interfaces.h"

namespace game::inline world {

void NavMeshController::Describe(Type<NavMeshController>& type) {
    type.Field("walkAnimation_TriggerName", &NavMeshController::walkAnimation_TriggerName)
        .Field("idleAnimation_TriggerName", &NavMeshController::idleAnimation_TriggerName)
        .Field("runAnimation_TriggerName", &NavMeshController::runAnimation_TriggerName)
        .Field("isFinalDestination", &NavMeshController::isFinalDestination)
        .Method("SetSpeed", &NavMeshController::SetSpeed)
        .Method("SetAcceleration", &NavMeshController::SetAcceleration)
        .Method("SerDestination", &NavMeshController::SerDestination)
        .Method("SetFinalDestination", &NavMeshController::SetFinalDestination);
}

void NavMeshController::OnStart() {
    navMeshAgent = Get<NavMeshAgent>();
    animator = Get<Animator>();
    // The animator may sit on a child, but one on the object itself comes first.
    if (!animator) animator = Owner().GetInChildren<Animator>();
}

void NavMeshController::SetSpeed(float value) {
    if (navMeshAgent) navMeshAgent->speed = value;
}

void NavMeshController::SetAcceleration(float value) {
    if (navMeshAgent) navMeshAgent->acceleration = value;
}

void NavMeshController::SerDestination(Vec3 target) {
    if (navMeshAgent) navMeshAgent->SetDestination(target);
}

void NavMeshController::SetFinalDestination(Vec3 target, float) {
    Run(FinalDestination(target));
}

Routine NavMeshController::FinalDestination(Vec3 target) {
    SerDestination(target);
    if (animator && !runAnimation_TriggerName.empty()) animator->SetTrigger(runAnimation_TriggerName);
    co_await Seconds(1);
    isFinalDestination = true;
}

void NavMeshController::OnFrame() {
    // Nothing here clears `isFinalDestination`, so it is resetting the path and switching the
    // agent off, below, that keeps the arrival from being announced again every frame.
    if (!isFinalDestination || !navMeshAgent || !navMeshAgent->IsEnabled() || !navMeshAgent->HasPath()) return;
    // A distance read while the path is still pending could pass for an arrival.
    if (navMeshAgent->IsPathPending() || navMeshAgent->RemainingDistance() > navMeshAgent->stoppingDistance) return;
    navMeshAgent->ResetPath();
    navMeshAgent->SetEnabled(false);
    if (animator && !idleAnimation_TriggerName.empty()) animator->SetTrigger(idleAnimation_TriggerName);
    LogInfo("nav mesh disabled");
    INavigationable* told = Get<INavigationable>();
    told ? told->OnNavMeshAgentEnabled(false) : Report("Nothing here hears that its navigation has ended.");
}

}
